-- The made-up players of the offline leaderboard.

CREATE TABLE Player (id INTEGER PRIMARY KEY, username TEXT, country TEXT, score INTEGER);
CREATE INDEX PlayersByScore ON Player (score);
