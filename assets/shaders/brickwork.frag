// The texture is laid on the board and not on the mesh, so walls of any shape, size and slope are
// built of the same level courses, which run on where two walls meet.
const float kUnitsPerTile = 6.4;

void main() {
  vec4 bricks = texture(uTexture, vPosition.xy / kUnitsPerTile);
  // The sides, where it would smear into stripes, are plain.
  vec4 plain = vec4(0.78, 0.7, 0.7, 1.0);
  oColor = Shade(uColor * mix(plain, bricks, smoothstep(0.3, 0.6, -vNormal.z)));
}
