// A vertex and a fragment shader from the package's shaders/, linked in the current context.
//
// The files have no #version line, and may `#include "another.glsl"`.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/render/gl/gpu_object.h"

namespace scoopwell {

class Program {
 public:
  // `defines` goes at the top of both files. Errors are logged.
  Program(GpuObject object, std::string_view vertexFile, std::string_view fragmentFile,
          std::string_view defines = "");

  // False, and nothing should be drawn, when the shaders had errors.
  bool Use() const;

  // For the program in use. A uniform that it lacks is passed over.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, const Mat4& value);

 private:
  int Locate(std::string_view name);

  GpuObject object_;
  bool linked_ = false;
  std::map<std::string, int, std::less<>> locations_;
};

}  // namespace scoopwell
