// The message log's posting rules: repeats by 36 characters, at most 11 lines.
#include "report/message_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace doza {
namespace {

// The lines posted in order, and the lines the log must hold afterwards.
struct LogCase {
    const char* name;
    std::vector<std::string> posted;
    std::vector<std::string> held;
};

const std::string k36 = "Fehler : 12345678901234567890123456!";  // 36 characters

TEST(MessageLog, PostingRules) {
    // The cases are built for a line length of 36; the assert stops them if kMessageLineLength
    // differs.
    ASSERT_EQ(k36.size(), kMessageLineLength);
    std::vector<std::string> twelve;
    // Twelve distinct lines, "Warnung: 1" to "Warnung: 12"; the log keeps only the first eleven.
    for (int i = 1; i <= 12; ++i) twelve.push_back("Warnung: " + std::to_string(i));
    std::vector<std::string> firstEleven(twelve.begin(), twelve.begin() + 11);

    const std::vector<LogCase> cases = {
        {"a repeat is stored once", {"Fatal  : L0 = 0 !", "Fatal  : L0 = 0 !"}, {"Fatal  : L0 = 0 !"}},
        {"long text is cut to 36", {k36 + "tail"}, {k36}},
        {"equal first 36 characters is a repeat", {k36 + "one", k36 + "two"}, {k36}},
        {"a 36-character line and its longer form", {k36, k36 + "x"}, {k36}},
        // The 36th character still counts: lines differing only there are two messages.
        {"lines differing in the 36th character are distinct", {k36, k36.substr(0, 35) + "?"},
         {k36, k36.substr(0, 35) + "?"}},
        {"lines differing inside 36 characters are distinct",
         {"Fehler : sig.2 > sig.zul !", "Fehler : sig.1 > sig.zul !"},
         {"Fehler : sig.2 > sig.zul !", "Fehler : sig.1 > sig.zul !"}},
        {"the 12th distinct line is dropped", twelve, firstEleven},
        {"a repeat after the log is full changes nothing",
         [&] {
             // "Warnung: 1" is already held, so posting it again once the log is full is both a
             // repeat and past the limit.
             auto posted = twelve;
             posted.push_back("Warnung: 1");
             return posted;
         }(),
         firstEleven},
        {"lines without a severity prefix are kept", {"Invalid temp directory"}, {"Invalid temp directory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageLog log;
        for (const auto& line : c.posted) PostMessageLine(log, line);
        EXPECT_EQ(log.Lines, c.held);
        EXPECT_FALSE(log.FatalFlag);  // posting never sets it, whatever the words
    }
}

// Clearing empties the lines and resets FatalFlag. The repeat check only sees held lines, so the
// same line is stored again after clearing.
TEST(MessageLog, ClearEmptiesAndClearsTheFatalFlag) {
    MessageLog log;
    PostMessageLine(log, "Fatal  : L2 = 0 !");
    log.FatalFlag = true;
    ClearMessageLog(log);
    EXPECT_TRUE(log.Lines.empty());
    EXPECT_FALSE(log.FatalFlag);
    PostMessageLine(log, "Fatal  : L2 = 0 !");
    EXPECT_EQ(log.Lines.size(), 1u);
}

}  // namespace
}  // namespace doza
