source "$(dirname "$0")/common.sh"

echo '{"secret": "sesame"}' >settings.json
echo '{"secret": 7}' >mistyped.json
touch file
refuses --colour scoopwell-server --colour
refuses --port scoopwell-server --port 70000
refuses absent.json scoopwell-server --settings absent.json
refuses secret scoopwell-server --settings mistyped.json
refuses file/data scoopwell-server --data-dir file/data

scoopwell-server --port 0 --data-dir data --settings settings.json >url &
eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' url
port=$(grep -oE '[0-9]+/$' url | tr -d /)
refuses "port $port" scoopwell-server --port "$port" --data-dir data

# answers PATTERN ENDPOINT BODY [CHECKSUM_TEXT]: posts as the game does, and leaves `reply`.
secret=sesame
answers() {
  post "$2" "$3" "${4:-}"
  [[ $reply == *$1* ]] || fail "$2 with $3 gave: $reply"
}

answers '{"error":-1000}' signin.php user_id=0 user_id=0guess
answers '404 Not Found' nothing.php user_id=0
# The refused sign-in made no user.
answers '{"error":2}' set_levelstats.php 'user_id=1&level_id=5&solved=1'
answers '"user_id":"1"' signin.php user_id=0

# The checksum covers the fields unescaped.
link='user_id=1&googleplay_id=g&username='
answers '{"error":-1000}' login_with_googleplay.php "${link}A+b%26c"
answers '"username":"A b&c"' login_with_googleplay.php "${link}A+b%26c" "${link}A b&c"

# A solve outlasts a device that is behind, and goes only to devices that have not seen it.
answers '"level_id":5' set_levelstats.php 'user_id=1&level_id=5&unlocked=1&solved=1'
answers '"level_id":5' set_levelstats.php 'user_id=1&level_id=5&unlocked=1&solved=0'
seen=$(grep -oP '(?<="last_active":")[^"]+' <<<"$reply")
answers '"levelstats":[[]]' signin.php "user_id=1&last_login=$seen"
answers '"solved":1*"user_id":"1"' login_with_googleplay.php "user_id=0&googleplay_id=g&last_login=$seen"
answers '"levelstats":[[]]*"user_id":"2"' login_with_googleplay.php 'user_id=1&googleplay_id=other'
