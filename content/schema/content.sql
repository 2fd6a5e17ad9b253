-- The content file. An update of the game replaces it, and the server refreshes it.

CREATE TABLE Level (
  id INTEGER PRIMARY KEY, stage_id INTEGER, sort_order REAL, creator INTEGER, last_change TEXT,
  state INTEGER, leveldata TEXT, uploaded INTEGER, difficulty INTEGER, live_date TEXT);
CREATE INDEX LevelsOfStage ON Level (stage_id, sort_order);

CREATE TABLE Stage (
  id INTEGER PRIMARY KEY, title TEXT, last_change TEXT, state INTEGER, theme_index INTEGER,
  stagedata TEXT, required_score_to_unlock INTEGER, picker_id INTEGER, sort_order REAL);

CREATE TABLE LevelSolution (
  level_id INTEGER PRIMARY KEY, solution TEXT, last_change TEXT, uploaded INTEGER);

CREATE TABLE Reward (
  id INTEGER PRIMARY KEY, level_id INTEGER, reward_type INTEGER, data TEXT, p1 INTEGER, p2 INTEGER);

CREATE TABLE app_config (prop TEXT PRIMARY KEY, val TEXT);

CREATE TABLE Localization (
  key TEXT PRIMARY KEY, en TEXT, zhHans TEXT, zhHant TEXT, fr TEXT, de TEXT, it TEXT, ja TEXT,
  ko TEXT, pt TEXT, ru TEXT, es TEXT, sv TEXT, description TEXT);

-- The sync cursors of development runs.
CREATE TABLE Version (name TEXT PRIMARY KEY, last_change TEXT);
