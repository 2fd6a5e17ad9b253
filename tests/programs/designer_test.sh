# The road of a designer's level, from sign-in to a player's win, against the stand-in server.
journeys=$(cd "$(dirname "$0")/../journeys/designer" && pwd)
source "$(dirname "$0")/common.sh"

printf 'pw123\n' | scoopwell-server --data-dir data add-user anna@example.com >/dev/null
printf 'boss\n' | scoopwell-server --data-dir data add-user admin@example.com --admin >/dev/null
printf 'tester\n' | scoopwell-server --data-dir data add-user tester@example.com >/dev/null
refuses "no password" scoopwell-server --data-dir data add-user nobody@example.com </dev/null

scoopwell-server --port 0 --data-dir data >url &
eventually grep -qE '^http://127\.0\.0\.1:[0-9]+/$' url
printf '{"server_url": "%s"}' "$(head -1 url)" >settings.json
port=$(grep -oE '[0-9]+/$' url | tr -d /)

# post ENDPOINT BODY: a plain post, as uploads are sent; leaves `reply`.
post() {
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'POST /%s HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: %d\r\n\r\n%s' \
    "$1" "${#2}" "$2" >&3
  reply=$(cat <&3)
}

# Nobody but a designer makes levels.
post wizards/upload_level.php 'user_id=7&level_id=0&leveldata=x&state=0'
[[ $reply == *'{"error":2}'* ]] || fail "a stranger made a level: $reply"

for script in make_level set_live play_live see_rating canvas_menu copy_and_pivot; do
  # The showroom holds what changed lately, by the server's clock.
  scoopwell-drive --lang en --settings settings.json --clock "$(date -u '+%Y-%m-%d %H:%M:%S')" \
    "$journeys/$script.drive" ||
    fail "$script did not pass"
done

# The password was checked and never kept, and the level was submitted with its picture.
! grep -qa pw123 data/server.db* || fail "a password was stored"
grep -qa JFIF data/server.db* || fail "no screenshot was stored"
