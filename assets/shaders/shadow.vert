// A shadow caster as the sun sees it.
layout(location = 0) in vec3 aPosition;

uniform mat4 uToMap;

void main() { gl_Position = uToMap * vec4(aPosition, 1.0); }
