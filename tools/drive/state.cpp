/*
 * Reads the running game into JSON and answers the driver's questions about it. A table pairs
 * field names with functions that read the game's shared objects when called, and no value is kept
 * between calls. A path such as `balls/0/y` starts at a field of that table and goes one member
 * deeper with each slash. The same lookup serves printing and comparing, while finding a control
 * goes straight to the UI, because the JSON holds turned-over, rounded positions.
 */
#include "drive/state.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_terrain.h"
#include "data/player_data.h"
#include "drive/arguments.h"
#include "platform/base/device.h"
#include "platform/base/package.h"
#include "platform/physics/rigid_body.h"
#include "platform/storage/write_count.h"
#include "platform/ui/ui.h"
#include "play/ball/ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "rewards/skins/skin.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

using Json = nlohmann::ordered_json;

// To a thousandth, which keeps the noise of a float's last digits out of the text.
double Rounded(float value) { return std::round(value * 1000.0) / 1000; }

// Zero stands for no game manager as well as for no balls, so the field can be asked for before a
// game exists.
Json BallsLeft() { return GameManager::instance ? GameManager::instance->ballsLeft : 0; }

Json SandArea() {
  return Rounded(GameManager::instance ? GameManager::instance->sand().TotalArea() : 0);
}

Json Balls() {
  Json balls = Json::array();
  if (!GameManager::instance) return balls;
  for (const BallScript* ball : GameManager::instance->ballList) {
    // Empty places in the list are skipped, so an index counts the balls that exist: with the
    // first place empty, `balls/0` is the ball in the second.
    if (!ball) continue;
    const Vec3 position = ball->node().position();
    balls.push_back({{"x", Rounded(position.x)},
                     {"y", Rounded(position.y)},
                     {"speed", Rounded(ball->rigidBody->speed())},
                     {"color", NameOf(ball->ballItem->ballColor)},
                     {"inBasket", ball->inBasket},
                     {"active", ball->node().activeInScene()}});
  }
  return balls;
}

// One that is gone, or could not be built, stands where its record says.
Json Obstacles() {
  Json obstacles = Json::array();
  const GameManager* game = GameManager::instance;
  // The records are read only when the builder has a level; until then the list is empty.
  if (!game || !game->builder().hasLevel()) return obstacles;
  // Unlike the balls, each record gets an entry, so an obstacle keeps its index after it is gone.
  // Its `active` is then false.
  for (const auto& record : game->levelData->obstacles) {
    const ObstacleScript* object = game->obstacles().Find(*record);
    const Vec2 position = object ? XY(object->movingPart().position()) : record->pos;
    obstacles.push_back(
        {{"type", NameOf(record->type)},
         {"x", Rounded(position.x)},
         {"y", Rounded(position.y)},
         {"angle", Rounded(object ? object->movingPart().angle() : record->rotation)},
         {"active", object && object->inPlay()}});
  }
  return obstacles;
}

Json Controls() {
  Json controls = Json::array();
  for (const auto& control : Ui::Get().Controls()) {
    controls.push_back({{"name", control.name},
                        {"x", RoundToInt(control.position.x)},
                        {"y", RoundToInt(Device::Get().screenSize.y - control.position.y)}});
  }
  return controls;
}

// A field is worked out only when it is asked for, as `until` asks in every frame.
const std::pair<std::string_view, Json (*)()> kFields[] = {
    {"screen", [] { return Json(NameOf(UIManager::state)); }},
    {"level_id", [] { return Json(PlayerData::level_id()); }},
    {"score", [] { return Json(PlayerData::score()); }},
    {"coins", [] { return Json(PlayerData::coins()); }},
    {"solutions", [] { return Json(PlayerData::solutions()); }},
    {"undos", [] { return Json(PlayerData::undos()); }},
    {"xp", [] { return Json(PlayerData::xp()); }},
    {"skin", [] { return Json(SkinName(PlayerData::skinID())); }},
    {"ballsLeft", BallsLeft},
    {"sandArea", SandArea},
    {"balls", Balls},
    {"obstacles", Obstacles},
    {"controls", Controls},
    {"texts", [] { return Json(Ui::Get().VisibleTexts()); }},
    {"missing", [] { return Json(package::Missing()); }},
    {"writes", [] { return Json(write_count::Count()); }},
};

std::string Dump(const Json& json) {
  // An indent of -1 keeps the text on one line. Bytes that are not valid UTF-8 are replaced, where
  // the library's default would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Field(std::string_view name) {
  for (const auto& [known, read] : kFields) {
    if (known == name) return read();
  }
  Fail("the state has no field \"{}\"", name);
}

// An object gives the member of that name. A list understands `count`, an index, or a name to
// collect from its entries. Everything else fails, including an empty name, whose first character
// is looked at below.
Json Member(const Json& json, const std::string& name) {
  if (json.is_object() && json.contains(name)) return json[name];
  if (!json.is_array() || name.empty()) Fail("there is no \"{}\" in {}", name, Dump(json));
  if (name == "count") return json.size();
  if (std::isdigit(static_cast<unsigned char>(name[0]))) {
    const std::size_t index = Arguments(name).Integer("an index");
    // An index past the end gives null and not a failure, so a wait can ask for `balls/2` before
    // there are three balls.
    return index < json.size() ? json[index] : Json();
  }
  Json column = Json::array();
  // `controls/name` becomes a list of names, and an empty list stays empty. One entry without that
  // member fails the whole lookup.
  for (const Json& entry : json) column.push_back(Member(entry, name));
  return column;
}

// Splits at the last slash and resolves what is before it first: `balls/0/y` asks for `balls/0`,
// which asks for `balls`, which is a field. A null on the way is passed on, so `balls/7/y` is null
// when there are three balls.
Json ValueAt(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == path.npos) return Field(path);
  const Json parent = ValueAt(path.substr(0, slash));
  return parent.is_null() ? parent : Member(parent, std::string(path.substr(slash + 1)));
}

bool Equals(const Json& json, const std::string& value) {
  // A text is compared as it stands, so the script writes it without JSON quotes. Other values are
  // compared with `value` parsed as JSON, so `3` matches a number and `true` a boolean; what does
  // not parse equals nothing.
  return json.is_string() ? json == value : json == Json::parse(value, nullptr, false);
}

// Looks for part of a text but for the whole of a number or boolean: `Lev` is found in the list
// ["Level 3"], while `1` is not found in [10]. An empty list has nothing, so `lacks` holds for it.
bool Has(const Json& json, const std::string& value) {
  if (json.is_string()) return json.get<std::string>().find(value) != std::string::npos;
  if (!json.is_array()) return Equals(json, value);
  return std::ranges::any_of(json, [&](const Json& entry) { return Has(entry, value); });
}

}  // namespace

std::string WholeState() {
  Json state;
  // Calls every reader in the table, so it costs far more than asking for one field. The ordered
  // JSON type keeps the fields in the table's order.
  for (const auto& [name, read] : kFields) state[std::string(name)] = read();
  return Dump(state);
}

std::string StateAt(std::string_view path) { return Dump(ValueAt(path)); }

bool StateIs(std::string_view path, std::string_view relation, const std::string& value) {
  const Json json = ValueAt(path);
  // Comparing with the relation serves both words: for `!=` the right side is false, so the answer
  // is true when the values differ.
  if (relation == "=" || relation == "!=") return Equals(json, value) == (relation == "=");
  if (relation == "has" || relation == "lacks") return Has(json, value) == (relation == "has");
  if (relation != "<" && relation != ">") Fail("unknown relation \"{}\"", relation);
  const float bound = Arguments::ToNumber(value, "a number");
  // A value that is not a number, such as the null of a missing ball, is neither below nor above
  // the bound, so both relations are false.
  return json.is_number() && (relation == "<" ? json < bound : json > bound);
}

std::optional<Vec2> FindControl(std::string_view name) {
  for (const auto& control : Ui::Get().Controls()) {
    if (control.name == name) return control.position;
  }
  return std::nullopt;
}

}  // namespace scoopwell
