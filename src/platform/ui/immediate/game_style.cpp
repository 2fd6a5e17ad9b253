/*
 * Writes sizes and colours into a Dear ImGui style, with `Rgb` turning hexadecimal colours into
 * the floats that the toolkit wants. Whatever is not set here keeps the value it came with.
 */
#include "platform/ui/immediate/game_style.h"

#include <imgui.h>

namespace scoopwell {
namespace {

// Red is the highest byte: 0x4A2F1B becomes 74, 47 and 27 of 255, about 0.29, 0.18 and 0.11.
ImVec4 Rgb(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
}

}  // namespace

void ApplyGameStyle(ImGuiStyle& style) {
  // Sizes are in window units, which `ImmediateGui` scales to pixels when it draws, so they need
  // no change for a denser screen.
  style.WindowRounding = 10;
  style.ChildRounding = 8;
  style.FrameRounding = 7;
  style.GrabRounding = 7;
  style.PopupRounding = 8;
  style.ScrollbarRounding = 7;
  style.WindowBorderSize = 2;
  style.FrameBorderSize = 1;
  style.WindowPadding = {8, 8};
  style.FramePadding = {7, 4};
  style.ItemSpacing = {5, 5};
  style.GrabMinSize = 14;
  style.ScrollbarSize = 12;
  style.WindowTitleAlign = {0.5f, 0.5f};
  ImVec4* colors = style.Colors;
  const ImVec4 brown = Rgb(0x4A2F1B);
  const ImVec4 green = Rgb(0x4CC94F);
  colors[ImGuiCol_Text] = brown;
  colors[ImGuiCol_TextDisabled] = Rgb(0xA08A74);
  colors[ImGuiCol_WindowBg] = Rgb(0xFFF6E3);
  colors[ImGuiCol_ChildBg] = Rgb(0xFBEBCB);
  colors[ImGuiCol_PopupBg] = Rgb(0xFFF6E3);
  colors[ImGuiCol_Border] = Rgb(0x8A5A32);
  // At alpha 0 the shadow does not show.
  colors[ImGuiCol_BorderShadow] = {0, 0, 0, 0};
  colors[ImGuiCol_FrameBg] = Rgb(0xFFFFFF);
  colors[ImGuiCol_FrameBgHovered] = Rgb(0xFFF1D0);
  colors[ImGuiCol_FrameBgActive] = Rgb(0xFFE4A8);
  // The same in all three states, so a title bar looks alike whether or not its window has the
  // focus.
  colors[ImGuiCol_TitleBg] = Rgb(0xE9B872);
  colors[ImGuiCol_TitleBgActive] = Rgb(0xE9B872);
  colors[ImGuiCol_TitleBgCollapsed] = Rgb(0xE9B872);
  colors[ImGuiCol_ScrollbarBg] = Rgb(0xF6E6C6);
  colors[ImGuiCol_ScrollbarGrab] = Rgb(0xC9A27A);
  colors[ImGuiCol_ScrollbarGrabHovered] = Rgb(0xB88D62);
  colors[ImGuiCol_ScrollbarGrabActive] = brown;
  colors[ImGuiCol_CheckMark] = Rgb(0x2E9E33);
  colors[ImGuiCol_SliderGrab] = Rgb(0x3F9BFF);
  colors[ImGuiCol_SliderGrabActive] = Rgb(0x2C7AD6);
  colors[ImGuiCol_Button] = Rgb(0xF3D9A8);
  colors[ImGuiCol_ButtonHovered] = Rgb(0xF8E5BF);
  colors[ImGuiCol_ButtonActive] = green;
  colors[ImGuiCol_Header] = green;
  colors[ImGuiCol_HeaderHovered] = Rgb(0x74D777);
  colors[ImGuiCol_HeaderActive] = green;
  colors[ImGuiCol_Separator] = Rgb(0xC9A27A);
  // Partly clear, so the colour of the field mixes in.
  colors[ImGuiCol_TextSelectedBg] = Rgb(0xFFD23F, 0.6f);
}

}  // namespace scoopwell
