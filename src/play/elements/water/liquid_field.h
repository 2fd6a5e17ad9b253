// Melts drops into one liquid. Each drop adds a soft mound to a field on a grid, and the liquid is
// wherever their sum is high enough; the shader finds that shoreline between the grid's points.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Mesh;

class LiquidField {
 public:
  // 1 high at its centre, and gone at `reach` board units from it.
  struct Mound {
    Vec2 center;
    float reach;
  };

  // Makes `mesh` a sheet at z = 0 over the cells that the mounds reach. A vertex's u is the field
  // there, and its v how deep it lies under the surface, in board units.
  void Cover(std::span<const Mound> mounds, Mesh& mesh);

 private:
  struct Point {
    float height = 0;
    float depth = 0;
    int vertex = -1;
  };

  void LayGrid(std::span<const Mound> mounds);
  void Raise(const Mound& mound);
  void SoundDepths();
  int VertexAt(int x, int y, Mesh& mesh);

  Point& at(int x, int y) { return points_[y * columns_ + x]; }

  std::vector<Point> points_;
  Vec2 origin_;
  int columns_ = 0;
  int rows_ = 0;
};

}  // namespace scoopwell
