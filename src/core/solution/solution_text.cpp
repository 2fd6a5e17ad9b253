/*
 * Turns a solution into JSON and back. One chain of Describe functions, from the solution down to
 * single positions, serves both directions, so a field added there is read and written alike.
 */
#include "core/solution/solution_text.h"

#include "core/model/json_record.h"
#include "core/solution/string_compressor.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

constexpr std::size_t kMostSections = 1000;
// Over half an hour of steps or of finger positions.
constexpr std::size_t kLongestList = 200'000;

void DescribeEntry(Fields& fields, SolutionPlayback& entry) {
  fields.Field("item", entry.item);
  fields.Field("i", entry.i);
  fields.Field("x", entry.x);
  fields.Field("y", entry.y);
  fields.Field("angle", entry.angle);
  fields.Field("action", entry.action);
}

void DescribeFrame(Fields& fields, SolutionPlaybackFrame& frame) {
  fields.List("pList", frame.pList, kLongestList, DescribeEntry);
}

void DescribeDragPos(Fields& fields, DragPos& position) {
  fields.Field("x", position.x);
  fields.Field("y", position.y);
}

void DescribeSection(Fields& fields, SolutionSection& section) {
  fields.List("playbackFrames", section.playbackFrames, kLongestList, DescribeFrame);
  fields.List("dragList", section.dragList, kLongestList, DescribeDragPos);
}

// The result holds a reference, so the solution must outlive it.
Fields::Describe Describing(Solution& solution) {
  return [&solution](Fields& fields) {
    fields.List("sectionList", solution.sectionList, kMostSections, DescribeSection);
  };
}

// Returns what is wrong with the text, or nothing on success.
std::optional<std::string> Read(std::string_view text, Solution& solution) {
  // Declared out here because `text` points into it once the text is unpacked.
  std::optional<std::string> unpacked;
  // Base64 has no brace, so the first character tells the two forms apart.
  if (!text.starts_with('{')) {
    unpacked = StringCompressor::DecompressString(text);
    if (!unpacked) return "it does not unpack";
    text = *unpacked;
  }
  return ReadJsonRecord(text, StringCompressor::kLongestText, Describing(solution));
}

}  // namespace

std::optional<Solution> DecodeSolutionFromJsonString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  Solution solution;
  const std::optional<std::string> fault = Read(text, solution);
  // After a fault the solution may be half filled, so it is dropped whole.
  if (!fault) return solution;
  LogWarning("Could not read the solution text: {}", *fault);
  return std::nullopt;
}

std::string WriteSolutionText(const Solution& solution) {
  // The descriptions take a mutable solution because reading fills it through them.
  return WriteJsonRecord(Describing(const_cast<Solution&>(solution)));
}

}  // namespace scoopwell
