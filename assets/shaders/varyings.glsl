// What standard.vert hands to every surface shader. Whatever a variant leaves unread costs nothing.
VARYING vec2 vUv;        // Tiled and offset.
VARYING vec4 vColor;     // With its alpha multiplied in, unless the surface is opaque.
VARYING vec3 vPosition;  // In the world, as are the directions.
VARYING vec3 vToEye;
VARYING vec3 vNormal;
VARYING vec3 vTangent;
VARYING vec3 vBitangent;
// How far the tangent, the bitangent and the normal each face the sun, and the sky.
VARYING vec3 vSunward;
VARYING vec3 vSkyward;
VARYING vec2 vInSpot;  // Of length 1 at the rim of the spotlight.
VARYING vec3 vInShadowMap;

uniform vec4 uColor;
uniform vec3 uToSun;

vec4 WithAlphaMultipliedIn(vec4 color) {
#ifdef TRANSPARENT
  float alpha = clamp(color.a, 0.0, 1.0);
  return vec4(color.rgb * alpha, alpha);
#else
  return color;
#endif
}
