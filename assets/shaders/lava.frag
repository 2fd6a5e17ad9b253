// Molten rock: yellow at the surface and in the veins between its drifting crust, with a glow
// around it.
#include "surface.glsl"
#include "liquid.glsl"

const vec3 kCrust = vec3(0.72, 0.11, 0.05);
const vec3 kMolten = vec3(1.0, 0.38, 0.05);
const vec3 kHottest = vec3(1.0, 0.86, 0.28);
const vec4 kGlow = vec4(0.6, 0.22, 0.02, 0.42);
const float kOpacity = 0.94;

void main() {
  float cool = abs(Swirl(vPosition.xy * vec2(0.17, 0.21), uTime.x * 0.09));
  vec3 color = mix(kMolten, kCrust, smoothstep(0.1, 0.75, cool) * min(vUv.y * 0.45, 1.0));
  float vein = 1.0 - smoothstep(0.0, 0.16, cool);
  float skin = 1.0 - smoothstep(0.2, 1.3, vUv.y);
  color = mix(color, kHottest, max(vein * 0.6, skin * 0.9));
  color = mix(kMolten, color, smoothstep(0.59, 0.8, vUv.x));

  vec4 glow = kGlow * smoothstep(0.05, uShoreline.x, vUv.x);
  oColor = mix(glow, vec4(color, 1.0) * kOpacity, Wetness()) * uColor.a;
}
