// The painter's triangles. Both the colour and the texture have their alpha multiplied in.
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 oColor;

void main() {
#ifdef TEXTURE
  oColor = vColor * texture(uTexture, vUv);
#else
  oColor = vColor;
#endif
}
