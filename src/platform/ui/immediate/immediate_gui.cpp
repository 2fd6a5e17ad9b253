/*
 * Runs a Dear ImGui context inside the game's frame. `OnLateFrame` feeds it font, input and time,
 * lets `Build` describe the windows and notes what they show; `Draw` later turns the finished draw
 * lists into painter triangles. Layout happens in window units measured from the top left, and
 * `ToScreen` and `ToUnits` convert to and from screen pixels measured from the bottom. Texture ids
 * are plain addresses, which `Shared` keeps alive between building and drawing.
 */
#include "platform/ui/immediate/immediate_gui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstring>

#include "platform/base/device.h"
#include "platform/base/log.h"
#include "platform/base/package.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/render/picture.h"
#include "platform/ui/immediate/game_style.h"

namespace scoopwell {
namespace {

// The text size in window units, and the step below which a new scale keeps the old glyphs.
constexpr float kFontSize = 14;
constexpr float kFontRescaleStep = 0.02f;
// What a frame of no measured length counts as, in seconds.
constexpr float kFallbackFrame = 1.f / 60;
// A window that fits its content takes its new size, and may move, a frame or two after the
// content changed: its widgets are listed once they have stood still this long.
constexpr int kSettlingFrames = 2;

// Quicksand lacks the dash, the bullet and the arrows that the editor's texts use.
constexpr ImWchar kExtraGlyphs[] = {0x2013, 0x2013, 0x2022, 0x2022, 0x2190,
                                    0x2193, 0x221E, 0x221E, 0};

// The toolkit's keys that our keys stand for.
struct MappedKey {
  int toolkit;
  Key key;
};
// Read twice: the constructor tells the toolkit which number each key has, and `FeedInput` reports
// the same numbers as held or not.
constexpr MappedKey kMappedKeys[] = {{ImGuiKey_Tab, Key::Tab},
                                     {ImGuiKey_LeftArrow, Key::Left},
                                     {ImGuiKey_RightArrow, Key::Right},
                                     {ImGuiKey_UpArrow, Key::Up},
                                     {ImGuiKey_DownArrow, Key::Down},
                                     {ImGuiKey_Home, Key::Home},
                                     {ImGuiKey_End, Key::End},
                                     {ImGuiKey_Delete, Key::Delete},
                                     {ImGuiKey_Backspace, Key::Backspace},
                                     {ImGuiKey_Enter, Key::Return},
                                     {ImGuiKey_Escape, Key::Escape},
                                     {ImGuiKey_Space, Key::Space}};

// The toolkit packs red into the lowest byte and alpha into the highest, so 0xFF0000FF is opaque
// red.
Color ToColor(ImU32 packed) {
  return Color::FromBytes(static_cast<int>(packed & 0xff), static_cast<int>((packed >> 8) & 0xff),
                          static_cast<int>((packed >> 16) & 0xff),
                          static_cast<int>((packed >> 24) & 0xff));
}

// A label without the hidden part that keeps two widgets of the same text apart.
std::string_view Visible(std::string_view label) {
  // `find` gives the largest number when there is no mark, and the minimum then keeps the whole
  // label. "Save##2" becomes "Save".
  return label.substr(0, std::min(label.find("##"), label.size()));
}

// What scripts call a widget: the part after "###" when there is one, else what it shows.
std::string_view ControlName(std::string_view label) {
  // "Play###go" is called "go", and "Play##2" is called "Play".
  const std::size_t named = label.find("###");
  return named == std::string_view::npos ? Visible(label) : label.substr(named + 3);
}

// The toolkit works on one global current context. This selects another for a scope and puts the
// previous one back on every way out.
class ContextScope {
 public:
  explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
    ImGui::SetCurrentContext(context);
  }
  ~ContextScope() { ImGui::SetCurrentContext(previous_); }

 private:
  ImGuiContext* previous_;
};

}  // namespace

// Owns the textures behind the ids in the draw lists. An id is a bare address, so letting go of a
// texture before `Draw` would leave it dangling.
struct ImmediateGui::Shared {
  TexturePtr atlas;
  // Those of the pictures that this frame shows.
  std::vector<TexturePtr> pictures;
};

ImmediateGui::ImmediateGui() : shared_(std::make_unique<Shared>()) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Without file names the toolkit writes neither its layout nor a log to disk by default.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  io.ConfigWindowsMoveFromTitleBarOnly = false;
  // Our key numbers all fit the toolkit's table of 512.
  static_assert(static_cast<int>(Key::LeftAlt) < 512);
  for (const auto [toolkit, key] : kMappedKeys) io.KeyMap[toolkit] = static_cast<int>(key);
  ApplyGameStyle(ImGui::GetStyle());
  ImGui::SetCurrentContext(previous);
}

ImmediateGui::~ImmediateGui() {
  if (context_) ImGui::DestroyContext(context_);
}

// With no windows left, `Covers` says no and `Draw` returns at once.
void ImmediateGui::OnDestroy() {
  controls_.clear();
  pictures_.clear();
  texts_.clear();
  windows_.clear();
}

// The toolkit's y runs down and the screen's runs up. With scale 2, no offset and a screen 1334
// high, (10, 20) becomes (20, 1294).
Vec2 ImmediateGui::ToScreen(Vec2 units) const {
  const Vec2 fromTop = frame.offset + units * frame.scale;
  return {fromTop.x, Device::Get().screenSize.y - fromTop.y};
}

Vec2 ImmediateGui::ToUnits(Vec2 screen) const {
  const Vec2 fromTop{screen.x, Device::Get().screenSize.y - screen.y};
  return (fromTop - frame.offset) / frame.scale;
}

void ImmediateGui::NoteControl(std::string_view label, Vec2 minUnits, Vec2 maxUnits) {
  const std::string_view name = ControlName(label);
  // A window that fits itself to its content shows only once it has been measured.
  if (name.empty() || !ImGui::IsItemVisible() || ImGui::GetCurrentWindow()->Hidden) return;
  // The middle of what shows of it, inside the window's clip.
  const ImRect clip = ImGui::GetCurrentWindow()->ClipRect;
  // A row from 0 to 40 in a list clipped at 20 counts as 20 to 40, so its position is 30, on the
  // part that shows.
  const Vec2 low = glm::max(minUnits, Vec2(clip.Min.x, clip.Min.y));
  const Vec2 high = glm::min(maxUnits, Vec2(clip.Max.x, clip.Max.y));
  if (high.x <= low.x || high.y <= low.y) return;
  controls_.push_back({std::string(name), glm::round(ToScreen((low + high) / 2.f))});
}

void* ImmediateGui::UsePicture(const Picture& picture, Vec2 units) {
  pictures_.push_back(picture.name());
  TexturePtr texture = picture.TextureFor(units * frame.scale);
  if (!texture) return nullptr;
  void* id = texture.get();
  // Held until the next frame is built, as `Draw` looks the texture up by this address.
  shared_->pictures.push_back(std::move(texture));
  return id;
}

void* ImmediateGui::UseTexture(TexturePtr texture, std::string_view name) {
  pictures_.emplace_back(name);
  if (!texture) return nullptr;
  void* id = texture.get();
  shared_->pictures.push_back(std::move(texture));
  return id;
}

void ImmediateGui::NoteText(std::string_view text) {
  if (!text.empty()) texts_.emplace_back(Visible(text));
}

// Draws the glyphs at their real pixel size and shrinks them back for layout: at scale 2 they are
// made for 28 pixels, and a global scale of 0.5 keeps text at 14 units. It must run before
// `NewFrame`, since the toolkit locks its fonts during a frame.
void ImmediateGui::FitFont() {
  if (std::abs(fontScale_ - frame.scale) < kFontRescaleStep && shared_->atlas) return;
  fontScale_ = frame.scale;
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  const float pixels = kFontSize * fontScale_;
  ImFontConfig config;
  config.OversampleH = 2;
  bool found = false;
  if (const auto path = package::Find("fonts/Quicksand-Bold.ttf")) {
    found = io.Fonts->AddFontFromFileTTF(path->c_str(), pixels, &config,
                                         io.Fonts->GetGlyphRangesDefault());
  }
  if (!found) {
    LogError("The editor windows have no typeface");
    ImFontConfig fallback;
    fallback.SizePixels = pixels;
    io.Fonts->AddFontDefault(&fallback);
  } else if (const auto extra = package::Find("fonts/Comfortaa-Bold.ttf")) {
    ImFontConfig merged;
    // Merging adds to the font loaded just before, so this must follow the main typeface.
    merged.MergeMode = true;
    io.Fonts->AddFontFromFileTTF(extra->c_str(), pixels, &merged, kExtraGlyphs);
  }
  unsigned char* pixelsData = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixelsData, &width, &height);
  Bitmap bitmap(width, height);
  std::memcpy(static_cast<void*>(bitmap.data()), pixelsData,
              static_cast<std::size_t>(width) * height * 4);
  shared_->atlas = Texture::From(std::move(bitmap), Texture::Use::Screen);
  io.Fonts->SetTexID(shared_->atlas.get());
  io.FontGlobalScale = 1 / fontScale_;
}

void ImmediateGui::FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  const Input& input = Input::Get();
  const Vec2 screen = Device::Get().screenSize;
  const Vec2 size = glm::max((screen - frame.offset) / frame.scale, Vec2(1));
  io.DisplaySize = {size.x, size.y};
  const float delta = Time::Get().unscaledDelta();
  // The toolkit demands a length above 0 from its second frame on.
  io.DeltaTime = delta > 0 ? delta : kFallbackFrame;
  const Vec2 pointer = ToUnits(input.pointerPosition());
  io.MousePos = {pointer.x, pointer.y};
  // A press counts as held, so that a tap lifted within the same frame is not lost.
  io.MouseDown[0] = input.pointerHeld() || input.pointerPressed();
  io.MouseWheel = input.wheel();
  for (const MappedKey& mapped : kMappedKeys) {
    io.KeysDown[static_cast<int>(mapped.key)] = input.IsHeld(mapped.key);
  }
  io.KeyShift = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
  io.KeyCtrl = input.IsHeld(Key::LeftControl);
  io.KeyAlt = input.IsHeld(Key::LeftAlt);
  if (!input.typedText().empty()) io.AddInputCharactersUTF8(input.typedText().c_str());
}

// Fonts and input must be in place before `NewFrame`, and the lists are emptied for `Build` to
// fill. The draw data from `Render` stays valid for `Draw` until the next `NewFrame`.
void ImmediateGui::OnLateFrame() {
  ContextScope scope(context_);
  FitFont();
  FeedInput();
  ImGui::NewFrame();
  controls_.clear();
  texts_.clear();
  pictures_.clear();
  shared_->pictures.clear();
  building_ = this;
  Build();
  building_ = nullptr;
  ImGui::Render();
  std::vector<Rect> before = std::move(windows_);
  windows_.clear();
  for (ImGuiWindow* window : GImGui->Windows) {
    if (!window->Active || window->Hidden || (window->Flags & ImGuiWindowFlags_ChildWindow))
      continue;
    // Windows with this mark in their names neither cover the screen nor count as moving.
    if (std::string_view(window->Name).find(kSeeThrough) != std::string_view::npos) continue;
    windows_.push_back({{window->Pos.x, window->Pos.y},
                        {window->Pos.x + window->Size.x, window->Pos.y + window->Size.y}});
  }
  const auto sameControls = [](const ControlInfo& a, const ControlInfo& b) {
    return a.name == b.name && a.position == b.position;
  };
  const bool still =
      windows_ == before && std::ranges::equal(controls_, drawnControls_, sameControls);
  // Any change starts the count again. The first frame that equals the one before makes 1, the
  // second makes 2, and from then on controls are listed.
  stillFrames_ = still ? stillFrames_ + 1 : 0;
  // Copied before the list may be emptied, or the next frame would compare itself with nothing and
  // never settle.
  drawnControls_ = controls_;
  if (stillFrames_ < kSettlingFrames) controls_.clear();
}

bool ImmediateGui::Covers(Vec2 screenPosition) const {
  const Vec2 units = ToUnits(screenPosition);
  for (const Rect& window : windows_) {
    if (window.Contains(units)) return true;
  }
  return false;
}

void ImmediateGui::Draw(Painter& painter) {
  if (windows_.empty()) return;
  ContextScope scope(context_);
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || !data->Valid) return;
  std::vector<Painter::Vertex> vertices;
  std::vector<std::uint16_t> indices;
  for (int list = 0; list < data->CmdListsCount; ++list) {
    const ImDrawList& drawList = *data->CmdLists[list];
    for (const ImDrawCmd& command : drawList.CmdBuffer) {
      if (command.UserCallback || command.ElemCount == 0) continue;
      const ImDrawIdx* first = drawList.IdxBuffer.Data + command.IdxOffset;
      // Copies only the stretch of vertices that this command uses and counts indices from its
      // start: indices 100 to 160 give 61 vertices, and 100 becomes 0.
      const auto [low, high] = std::minmax_element(first, first + command.ElemCount);
      vertices.clear();
      indices.clear();
      for (unsigned i = command.VtxOffset + *low; i <= command.VtxOffset + *high; ++i) {
        const ImDrawVert& vertex = drawList.VtxBuffer[static_cast<int>(i)];
        // The toolkit counts v from the top of a texture, the painter from the bottom.
        vertices.push_back({ToScreen({vertex.pos.x, vertex.pos.y}),
                            {vertex.uv.x, 1 - vertex.uv.y},
                            ToColor(vertex.col)});
      }
      for (unsigned i = 0; i < command.ElemCount; ++i) {
        indices.push_back(static_cast<std::uint16_t>(first[i] - *low));
      }
      // The clip holds left, top, right and bottom. Turned over, the bottom gives the lower
      // corner.
      const Vec2 a = ToScreen({command.ClipRect.x, command.ClipRect.w});
      const Vec2 b = ToScreen({command.ClipRect.z, command.ClipRect.y});
      painter.SetClip(Rect{glm::min(a, b), glm::max(a, b)});
      TexturePtr texture;
      if (command.TextureId == shared_->atlas.get()) {
        texture = shared_->atlas;
      } else {
        for (const TexturePtr& picture : shared_->pictures) {
          if (picture.get() == command.TextureId) texture = picture;
        }
      }
      painter.Triangles(texture, vertices, indices);
    }
  }
  // The last command's clip must not reach whatever is painted next.
  painter.SetClip({});
}

void ImmediateGui::ListControls(std::vector<ControlInfo>& controls) const {
  controls.insert(controls.end(), controls_.begin(), controls_.end());
}

// Texts are not held back while windows settle, unlike controls.
void ImmediateGui::ListTexts(std::vector<std::string>& texts) const {
  texts.insert(texts.end(), texts_.begin(), texts_.end());
}

}  // namespace scoopwell
