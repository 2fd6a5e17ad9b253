// The texture is laid on the board and not on the mesh, so walls of any shape, size and slope are
// built of the same level courses, which run on where two walls meet.
#include "surface.glsl"

const float kUnitsPerTile = 6.4;
const vec3 kMortar = vec3(0.88, 0.78, 0.68);
const vec3 kPlainBrick = vec3(0.84, 0.58, 0.72);

void main() {
  // Its alpha, which is multiplied in, leaves out the joints.
  vec4 bricks = texture(uTexture, vPosition.xy / kUnitsPerTile);
  vec3 face = uColor.rgb * bricks.rgb + kMortar * (1.0 - bricks.a);
  // On the sides the pattern would smear into stripes.
  vec3 color = mix(uColor.rgb * kPlainBrick, face, smoothstep(0.3, 0.6, -vNormal.z));
  oColor = Shade(vec4(color, 1.0));
}
