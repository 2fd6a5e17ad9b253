// The fire ball, on a sphere. The material's emission says how hot it is. An additive material
// draws only the light that spills from the cracks.
#include "surface.glsl"
#include "cracks.glsl"

const float kPi = 3.14159265;
const float kPlatesPerRadius = 1.9;

void main() {
  vec2 angles = vUv * vec2(2.0 * kPi, kPi);
  vec3 point = vec3(cos(angles.x) * sin(angles.y), cos(angles.y), sin(angles.x) * sin(angles.y));
  vec2 plates = Plates(point * kPlatesPerRadius + 7.0);
#ifdef EMISSION
  vec3 heat = uEmission;
#else
  vec3 heat = vec3(0.0);
#endif

#ifdef ADDITIVE
  oColor = vec4(heat * uColor.rgb * uColor.a * 0.7 * (1.0 - smoothstep(0.0, 0.35, plates.x)), 0.0);
#else
  float crack = 1.0 - smoothstep(0.03, 0.14, plates.x);
  vec3 color = BaseColor().rgb * (0.8 + 0.4 * plates.y) * (1.0 - 0.6 * crack);
  color *= Light(Relief(), SunReaches());
  oColor = vec4(mix(color, EmberColor(crack), crack * heat.r) + 0.18 * heat * vec3(1.0, 0.2, 0.0), 1.0);
#endif
}
