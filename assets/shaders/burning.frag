// A surface on fire: it blackens, cracks and glows, and at last crumbles away plate by plate.
#include "surface.glsl"
#include "cracks.glsl"

uniform vec4 uBurn;  // Blackness, embers and how far it has dissolved, each from 0 to 1.
uniform vec4 uPose;  // The object's position and its x axis, which the pattern sticks to.

const float kPlatesPerUnit = 0.85;
const vec3 kCharcoal = vec3(0.13, 0.1, 0.1);

void main() {
  vec2 offset = vPosition.xy - uPose.xy;
  vec3 point = vec3(dot(offset, uPose.zw), dot(offset, vec2(-uPose.w, uPose.z)), vPosition.z);
  vec2 plates = Plates(point * kPlatesPerUnit);
  float left = plates.x + 0.4 * plates.y + 0.15 - 1.3 * uBurn.z;
  if (left < 0.0) discard;

  vec4 color = Shade(BaseColor());
  float black = clamp(uBurn.x * (1.6 - 0.6 * plates.y), 0.0, 1.0);
  color.rgb = mix(color.rgb, kCharcoal * (0.7 + 0.8 * plates.y) * color.a, black);

  float crack = 1.0 - smoothstep(0.0, 0.02 + 0.13 * uBurn.x, plates.x);
  float heat = max(crack * smoothstep(0.1, 0.6, uBurn.x) * uBurn.y, 1.0 - smoothstep(0.0, 0.15, left));
  color.rgb = mix(color.rgb, EmberColor(heat * 0.85) * color.a, min(heat * 1.5, 1.0));
  oColor = color;
}
