/*
 * Runs the real engine, with an empty scene and silent sound, against a scripted local server and
 * checks both ends of a post: the bytes the server received and the callback the game got. A test
 * sets the server's answer, posts, and then runs frames until the HTTP layer is idle. Both
 * callbacks append to one list, so it shows order, repeats and silence alike. The reply tests at
 * the end need neither engine nor server, as they parse fixed texts.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "data/server/md5_tool.h"
#include "data/server/qb_post_server.h"
#include "platform/base/files.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "support/scripted_server.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Server = ScriptedServer;

// Goes into the engine's settings; the log test also has the server echo it, to see that no log
// line repeats it.
constexpr char kSecret[] = "0123456789abcdefghijklmnopqrstuv";

// A 307 makes the client repeat the same method and body at the new place. The url may be
// relative, as in "moved.php".
std::string RedirectTo(const std::string& url) {
  return "HTTP/1.1 307 Moved\r\nConnection: close\r\nLocation: " + url + "\r\n\r\n";
}

// The engine with an empty scene, and a server to post to.
class PostTest : public testing::Test {
 protected:
  void SetUp() override { Start(server.url()); }

  // Kept apart from SetUp so that a test can start again with other settings; emplace destroys a
  // running engine before it builds the next.
  void Start(const std::string& serverUrl) {
    Settings settings;
    settings.dataDir = folder.path();
    settings.server_url = serverUrl;
    settings.secret = kSecret;
    settings.development = true;
    engine.emplace(settings, Vec2(540, 1170), Engine::Sound::Silent);
    Scene::Get().Register("Empty", [](Node&) {});
    Scene::Get().Load(0);
    Frame();
  }

  // Game time moves by a sixtieth of a second while real time moves by at least a millisecond,
  // which gives the sockets and the server a chance to work between frames.
  void Frame() {
    engine->RunFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Runs one frame even when nothing is in transfer, because a post can fail without ever making
  // the HTTP layer busy.
  void Settle() {
    do Frame();
    while (Http::Get().busy());
  }

  void Post(const std::string& url, const WWWFormWithChecksum& form = {}) {
    QBPostServer::Post(
        url, form, [this](const Reply& reply, const auto&) { calls.push_back(reply.Json()); },
        [this](const WebRequest&, const auto&) { calls.push_back("failed"); });
  }

  // Which callbacks a post to a server that sends these bytes reaches.
  std::vector<std::string> Exchange(std::string answer, const WWWFormWithChecksum& form = {}) {
    server.Answer("signin.php", std::move(answer));
    Post(server.url() + "signin.php", form);
    Settle();
    EXPECT_EQ(Scene::Get().top().childCount(), 0) << "the post's node is still there";
    // Hands over the calls and leaves the list empty, so that several exchanges in one test do not
    // see each other's results.
    return std::exchange(calls, {});
  }

  // Members are destroyed in reverse order, so the engine is gone before the server it talks to
  // and the folder that holds its data.
  TemporaryFolder folder;
  Server server;
  std::optional<Engine> engine;
  std::vector<std::string> calls;
};

TEST_F(PostTest, FieldsGoOutEscapedAndInOrderUnderAChecksumOfTheUnescapedText) {
  WWWFormWithChecksum form;
  form.AddField("user_id", "0");
  form.AddField("level_id", -12);
  form.AddField("name", "a&b=c d+é\"\n");
  form.AddField("level_id", 7);
  EXPECT_THAT(Exchange(Server::Ok(" {\"status\":1}\n"), form), ElementsAre(R"({"status":1})"));

  const Server::Request sent = server.requests().at(0);
  // A space becomes %20 and not a plus, é becomes its two UTF-8 bytes, and a field added twice
  // goes out twice, in its place.
  EXPECT_EQ(sent.body, "user_id=0&level_id=-12&name=a%26b%3Dc%20d%2B%C3%A9%22%0A&level_id=7");
  EXPECT_THAT(sent.head, testing::StartsWith("POST /signin.php HTTP/1.1\r\n"));
  EXPECT_THAT(sent.head, HasSubstr("\r\nContent-Type: application/json\r\n"));
  EXPECT_THAT(sent.head, HasSubstr("\r\nQBchksum: 2aa1f5409d86381dade59f9d9cda2635\r\n"));
  // A known digest checks the hash by itself, apart from the text that the checksum is made over.
  EXPECT_EQ(MD5Tool::md5("a"), "0cc175b9c0f1b6a831c399e269772661");

  // Of two fields with one name the later wins when read back: -12 was added first, 7 is returned.
  // The JSON form below agrees, and keeps "0" a text because it was added as one.
  EXPECT_EQ(form.GetFieldIntValue("level_id"), 7);
  EXPECT_EQ(form.GetFieldIntValue("absent"), 0);
  EXPECT_EQ(form.GetFieldStringValue("name"), "a&b=c d+é\"\n");
  EXPECT_EQ(Reply::Parse(form.GetFieldsAsParamString())->Json(),
            R"({"level_id":7,"name":"a&b=c d+é\"\n","user_id":"0"})");
}

TEST_F(PostTest, AnUploadIsMultipartWithNoChecksumAndItsReplyIsNotChecked) {
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once: 1 + 24 + 2 = 27. The file holds the boundary numbered 0, so the upload has to move on to
  // number 1.
  const std::string file("\0--form-boundary-00000000\r\n", 27);
  WWWForm form;
  form.AddField("id", 3);
  form.AddBinaryData("shot", file, "a\".png", "image/png");
  // The checked post swallows this very error code, as a later test shows; here it must reach the
  // callback.
  server.AnswerOthers(Server::Ok(R"({"error":-1000})"));
  QBPostServerNoChksum::Post(server.url() + "upload.php", form,
                             [&](const Reply& reply, auto&) { calls.push_back(reply.Json()); });
  Settle();

  EXPECT_THAT(calls, ElementsAre(R"({"error":-1000})"));
  const Server::Request sent = server.requests().at(0);
  EXPECT_THAT(sent.head, Not(HasSubstr("QBchksum")));
  EXPECT_THAT(sent.head, HasSubstr("multipart/form-data; boundary=form-boundary-00000001\r\n"));
  EXPECT_EQ(sent.body,
            "--form-boundary-00000001\r\n"
            "Content-Disposition: form-data; name=\"id\"\r\n\r\n3\r\n"
            "--form-boundary-00000001\r\n"
            "Content-Disposition: form-data; name=\"shot\"; filename=\"a%22.png\"\r\n"
            "Content-Type: image/png\r\n\r\n" +
                file + "\r\n--form-boundary-00000001--\r\n");
}

TEST_F(PostTest, ABrokenTransferFails) {
  server.AnswerOthers(Server::Ok("{}"));
  // Two bytes over the limit, and still valid JSON because trailing spaces are allowed, so only
  // the length can make it fail.
  const std::string tooMuch = "{}" + std::string(Http::kLongestReply, ' ');
  const std::pair<const char*, std::string> cases[] = {
      {"an error status", Server::Status(500, "{}")},
      {"cut short", Server::CutShort("{}")},
      {"not HTTP", "{}"},
      {"too much, announced", Server::Ok(tooMuch)},
      {"too much, unannounced", "HTTP/1.1 200 OK\r\n\r\n" + tooMuch},
      {"endless redirects", RedirectTo("signin.php")}};
  for (const auto& [what, answer] : cases) {
    EXPECT_THAT(Exchange(answer), ElementsAre("failed")) << what;
  }
  // A single redirect is followed, so the endless case above failed for its loop: signin.php
  // pointed to itself, while moved.php gets the answer for all other paths.
  EXPECT_THAT(Exchange(RedirectTo("moved.php")), ElementsAre("{}"));
  server.Refuse();
  EXPECT_THAT(Exchange(Server::Ok("{}")), ElementsAre("failed"));
}

TEST_F(PostTest, AServerThatNeverAnswersFailsThePostInTime) {
  // The limit is shared by the whole process, so it is put back at the end. The checks in between
  // are EXPECTs, which do not leave the test before that.
  const long usual = std::exchange(Http::secondsOfSilence, 1);
  EXPECT_THAT(Exchange(Server::Stall()), ElementsAre("failed"));
  EXPECT_THAT(server.requests(), testing::SizeIs(1));
  Http::secondsOfSilence = usual;
}

TEST_F(PostTest, OnlyHttpIsSpokenEvenAfterARedirect) {
  server.AnswerOthers(Server::Ok("{}"));
  // Swaps only the scheme and keeps the server's host and port. A client that spoke gopher would
  // send the decoded path with its blank line, and the server would count one more request.
  const std::string other = "gopher" + server.url().substr(4) + "0moved%0D%0A%0D%0A";
  EXPECT_THAT(Exchange(RedirectTo(other)), ElementsAre("failed"));
  Post(other);
  Settle();
  EXPECT_THAT(calls, ElementsAre("failed"));
  EXPECT_THAT(server.requests(), testing::SizeIs(1));
}

TEST_F(PostTest, LoopbackIsReachedWithoutTheProxy) {
  Server proxy;
  // The environment belongs to the whole process, hence the unsetenv below. The proxy has no
  // answer prepared, so "{}" can only come from the server itself.
  setenv("http_proxy", proxy.url().c_str(), 1);
  EXPECT_THAT(Exchange(Server::Ok("{}")), ElementsAre("{}"));
  unsetenv("http_proxy");
}

TEST_F(PostTest, AReplyThatIsNoObjectOrAsksForSilenceCallsNobody) {
  // Every bracket is closed, so nothing but the nesting of 100000 levels is wrong with it.
  const std::string deep = "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + '}';
  for (const std::string& body : std::vector<std::string>{"", "<html>", "[1]", "7", R"({"a":")",
                                                          R"({"error":-1000})", deep}) {
    EXPECT_THAT(Exchange(Server::Ok(body)), IsEmpty()) << body.substr(0, 20);
  }
  EXPECT_THAT(Exchange(Server::Ok(R"({"error":3})")), ElementsAre(R"({"error":3})"));
}

TEST_F(PostTest, FramesAndOtherPostsGoOnWhileOneStalls) {
  server.Answer("slow.php", Server::Stall());
  server.Answer("quick.php", Server::Ok(R"({"n":2})"));
  Post(server.url() + "slow.php");
  Post(server.url() + "quick.php");
  while (calls.empty() || server.requests().size() < 2) Frame();
  EXPECT_TRUE(Scene::Get().Find("Post slow.php"));

  // Once slow.php has a real answer the waiting post completes, so its reply comes second although
  // it was posted first.
  server.Answer("slow.php", Server::Ok(R"({"n":1})"));
  Settle();
  EXPECT_THAT(calls, ElementsAre(R"({"n":2})", R"({"n":1})"));
}

TEST_F(PostTest, APostBeforeAReloadArrivesButItsReplyIsDropped) {
  // The reload has not happened yet when the post is made; it takes effect in the frames that
  // follow, after which the old scene's callbacks must not run.
  Scene::Get().Reload();
  EXPECT_THAT(Exchange(Server::Ok("{}")), IsEmpty());
  EXPECT_THAT(server.requests(), testing::SizeIs(1));
}

TEST_F(PostTest, WithNoServerSetAPostFailsInTheNextFrameAndSendsNothing) {
  Start("");
  // The url is a working one, so it is the empty setting that stops the post. The failure is
  // reported from the next frame and not from inside the call.
  Post(server.url() + "signin.php");
  EXPECT_FALSE(Http::Get().busy());
  EXPECT_THAT(calls, IsEmpty());
  Frame();
  EXPECT_THAT(calls, ElementsAre("failed"));
}

TEST_F(PostTest, NoLogLineShowsAPasswordOrTheSecret) {
  const LogCapture log;
  WWWFormWithChecksum form;
  form.AddField("email", "ann@example.org");
  // The ampersand matters: masking that stopped at it would leave "sesame" in the log, which is
  // why that half is searched for.
  form.AddField("password", "open&sesame");
  Exchange(Server::Status(500), form);
  Exchange(Server::Ok(std::string("Bad checksum over password=open&sesame") + kSecret), form);

  EXPECT_EQ(log.Count("?email=ann@example.org&password=***"), 2);
  EXPECT_EQ(log.Count("Could not parse json:Bad checksum"), 1);
  EXPECT_EQ(log.Count("sesame") + log.Count(kSecret), 0);
}

TEST(ReplyTest, ReadsOfTheWrongShapeGiveNothing) {
  const Reply reply = *Reply::Parse(
      R"({"n":"12","big":3e10,"rows":[[1,"[x"]],"o":{"k":1},"f":" 2.5","huge":1e40,"w":"inf"})");
  EXPECT_EQ(reply["n"].Int(), 12);
  EXPECT_EQ(reply["rows"].Items().at(0).At(0).Text(), "1");
  EXPECT_EQ(reply["rows"].At(0).At(1).Text(), "[x");
  // 3e10 is above the largest int, 2147483647, but fits a float. 1e40 is too large even for a
  // float, whose limit is about 3.4e38.
  EXPECT_EQ(reply["big"].AsInt(), std::nullopt);
  EXPECT_EQ(reply["f"].AsFloat(), 2.5f);
  EXPECT_EQ(reply["big"].AsFloat(), 3e10f);
  for (const char* key : {"huge", "w", "rows", "o", "absent"}) {
    EXPECT_EQ(reply[key].AsFloat(), std::nullopt) << key;
  }
  EXPECT_EQ(reply["rows"].AsText(), std::nullopt);
  EXPECT_TRUE(reply["o"].Items().empty());
  // A key on a list, an index past the end and a key on nothing each give a null reply, so reads
  // can be chained without checks.
  EXPECT_TRUE(reply["rows"]["k"].At(9)["deeper"].isNull());
}

TEST(ReplyTest, TheHeadSaysWhetherToGoOn) {
  // The columns are the text, ok and hasData. A missing error counts as none, but one that is not
  // a number counts as an error; hasData also needs a status of 1, as number or text.
  const std::tuple<const char*, bool, bool> cases[] = {
      {R"({"error":0,"status":1})", true, true},      {R"({"status":"1"})", true, true},
      {R"({"error":0,"status":0})", true, false},     {R"({"error":2,"status":1})", false, false},
      {R"({"error":"no","status":1})", false, false}, {"[]", false, false}};
  for (const auto& [text, ok, hasData] : cases) {
    EXPECT_EQ(Reply::Parse(text)->ok(), ok) << text;
    EXPECT_EQ(Reply::Parse(text)->hasData(), hasData) << text;
  }
}

}  // namespace
}  // namespace scoopwell
