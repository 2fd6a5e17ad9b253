-- The player file. A player's copy is never replaced, so a change here reaches new players only.

CREATE TABLE LevelStats (
  level_id INTEGER PRIMARY KEY, unlocked INTEGER, solved INTEGER, solution_unlocked INTEGER,
  p1 INTEGER, p2 INTEGER, p3 INTEGER, time_spent INTEGER, restarts INTEGER, solved_times INTEGER,
  stars INTEGER, uploaded INTEGER);

CREATE TABLE UserReward (reward_id INTEGER PRIMARY KEY, state INTEGER, q0 INTEGER);

CREATE TABLE CollectedCoin (level_id INTEGER, coin_id INTEGER, PRIMARY KEY (level_id, coin_id));

CREATE TABLE LevelFeedback (
  id INTEGER PRIMARY KEY, user_id INTEGER, leveL_id INTEGER, comment TEXT, date TEXT,
  from_username TEXT, unread INTEGER);

-- The sync cursors.
CREATE TABLE Version (name TEXT PRIMARY KEY, last_change TEXT);
