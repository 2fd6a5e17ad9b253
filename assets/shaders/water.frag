// Clear blue that darkens with depth, under a line of foam, with ripples of light in it.
#include "surface.glsl"
#include "liquid.glsl"

const vec4 kShallow = vec4(0.2, 0.76, 0.98, 0.72);
const vec4 kDeep = vec4(0.03, 0.42, 0.9, 0.8);
const vec4 kFoam = vec4(0.92, 0.99, 1.0, 0.96);
const vec4 kOutline = vec4(0.1, 0.52, 0.9, 0.9);

void main() {
  float deep = vUv.y / (vUv.y + 4.0);
  vec4 color = mix(kShallow, kDeep, min(deep * 1.5, 1.0));

  float ripple = max(1.0 - abs(Swirl(vPosition.xy * vec2(0.15, 0.24), uTime.x * 0.22)) * 5.0, 0.0);
  color.rgb += ripple * ripple * 0.13 * (1.0 - deep);

  float foam = (1.0 - smoothstep(0.95, 1.15, vUv.x)) * (1.0 - smoothstep(0.7, 1.3, vUv.y));
  color = mix(color, kFoam, foam * 0.85);
  // Keeps the foam apart from a pale sky.
  color = mix(kOutline, color, smoothstep(0.59, 0.69, vUv.x));

  oColor = vec4(color.rgb, 1.0) * (color.a * uColor.a * Wetness());
}
