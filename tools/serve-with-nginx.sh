#!/usr/bin/env bash
# Plays the sample with its packed content served by nginx instead of by the local service, which then answers only
# the app's calls. Run after a release build (./test.sh or ./run.sh). Exits 0 when the app downloaded everything from
# nginx and read the first lines of the novel and the story.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/bin
content=$PWD/build/content
work=$(mktemp -d)
trap 'kill $(cat "$work/nginx.pid" 2>/dev/null) ${service_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

free_port() {
    local port
    for port in $(seq "$1" $(($1 + 200))); do
        (echo >"/dev/tcp/127.0.0.1/$port") 2>/dev/null || { echo "$port"; return; }
    done
    return 1
}

# nginx serves the packed folder under /content, as a content server would.
port=$(free_port 18080)
mkdir -p "$work/temp"
cat >"$work/nginx.conf" <<CONF
daemon on;
pid $work/nginx.pid;
error_log $work/error.log;
$( ((EUID == 0)) && echo "user root;")
events {}
http {
    access_log $work/access.log;
    client_body_temp_path $work/temp;
    types { image/png png; image/jpeg jpg; audio/ogg ogg; text/html html; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$port;
        location /content/ { alias $content/; }
        location = /content/service.json { return 404; }
    }
}
CONF
/usr/sbin/nginx -p "$work" -c "$work/nginx.conf"

# The service gets only its rulebook, so a download that still came to it would fail.
mkdir -p "$work/rules"
cp "$content/service.json" "$work/rules/"
"$bin/seoga-service" --data "$work/service" --content "$work/rules" \
    --content-address "http://127.0.0.1:$port/content" >"$work/service.out" &
service_pid=$!
for _ in $(seq 50); do [[ -s $work/service.out ]] && break; sleep 0.1; done
server=$(head -1 "$work/service.out")

"$bin/seoga-drive" --data "$work/app" --server "$server" >"$work/drive.out" <<'SCRIPT' || { cat "$work/drive.out"; exit 1; }
until UILogin
wait 1
tap OnBtnLoginGuest
until UIPopupAlert
wait 1
tap 확인
until 이야기를 모두 내려받았어요
wait 1
tap 닫기
wait 1
tap 확인
wait 1
tap 1화
until TqUIGame
wait 2
tap OnBtnMessageBarNext
wait 1
tap OnBtnMessageBarNext
until 으악! 퇴사 축하 한번 요란하네!
back
until 이전 화면으로 돌아가시겠습니까?
wait 1
tap 예
until UIMain
wait 1
tap 이어하기
until 이름을 알려 주세요
SCRIPT

bundles=$(grep -c '"GET /content/bundles/[^ ]* HTTP/1.1" 200' "$work/access.log" || true)
files=$(grep -c '"GET /content/files/[^ ]* HTTP/1.1" 200' "$work/access.log" || true)
catalogue=$(grep -c '"GET /content/catalogue/[^ ]* HTTP/1.1" 200' "$work/access.log" || true)
echo "nginx served $bundles bundles, $catalogue catalogue files and $files other files; the app read the novel and the story"
((bundles > 0 && catalogue > 0))
