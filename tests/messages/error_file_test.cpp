// The delivered error description file: its form and a description for every posted message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/error_help.h"
#include "report/message_log.h"
#include "base/text_file.h"
#include "spring/calculation.h"
#include "support/test_context.h"

namespace doza {
namespace {

const std::string kNoDescription = "keine Beschreibung dieser Fehlermeldung vorhanden.";

// Every message line the program posts (numbers and names stand for any).
const std::vector<std::string> kPostedMessages = {
    "Fatal  : L0 = 0 !",
    "Fatal  : De = 0 !",
    "Fatal  : L2 = 0 !",
    "Fatal  : L1 = 0 !",
    "Fatal  : Di > De !",
    "Fatal  : L2 > L0 !",
    "Fatal  : L1 > L0 !",
    "Fatal  : L2 > L1 !",
    "Fatal  : Di < 0 !",
    "Fatal  : t <= 0 !",
    "Fatal  : N <= 0 !",
    "Fatal  : E <= 0 !",
    "Fatal  : Ergebnis ung\x81ltig !",
    "Fatal  : s2 > sc !",
    "Fehler : sig.2 > sig.zul !",
    "Fehler : sig.1 > sig.zul !",
    "Warnung: sig.c > sig.zul !",
    "Fatal  : DR0 = 0 !",
    "Fatal  : DR0 < 0 !",
    "Fatal  : zel9wst DBF error",
    "DBF #1 not found.",
    "DBF #65535 not found.",
    "Error: function tan in Unit math",
    "Invalid temp directory",
    "Blockname RAHMEN not found !",
    "Blockname ABCDEFGHIJ not found !",
    "Fatal  : n schraff !",
    "Fatal  : schraff schnittp",
    "Fehler in GetArcCenter (dphi = 0 ! ",
    "GetArcCenter l12=0",
};

class DeliveredErrorFile : public ::testing::Test {
protected:
    DeliveredErrorFile() {
        content = test::ReadFile(test::SourceDataFile("zel13.err"));
        t.folder.Write("zel13.err", content);
        t.ctx.settings.HelpDirectory = t.folder.Path().string();
    }
    test::TestContext t;
    std::string content;
};

TEST_F(DeliveredErrorFile, IsDosTextInGroupsOfThreeLines) {
    ASSERT_FALSE(content.empty());
    ASSERT_TRUE(content.ends_with("\r\n"));
    for (std::size_t i = 0; i < content.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(content[i]);
        if (c == '\n') {
            EXPECT_EQ(content[i - 1], '\r') << "bare line feed at " << i;
        }
        if (c == '\r') {
            EXPECT_EQ(content[i + 1], '\n') << "bare carriage return at " << i;
        }
        EXPECT_TRUE(c >= 0x20 || c == '\r' || c == '\n') << "control byte at " << i;
        // UTF-8 lead bytes of German letters would show as box characters under CP850.
        EXPECT_NE(c, 0xC3) << "UTF-8 text at " << i;
    }
    // German letters are there, in CP850.
    EXPECT_NE(content.find("\x84"), std::string::npos);
    EXPECT_NE(content.find("\x81"), std::string::npos);

    const std::vector<std::string> lines = SplitLines(content);
    ASSERT_EQ(lines.size() % 3, 0u);
    for (std::size_t i = 0; i < lines.size(); i += 3) {
        SCOPED_TRACE(lines[i]);
        // Each key is reached at its own place: no earlier line shadows it.
        t.ctx.messages = {};
        const std::string message =
            lines[i].ends_with("*") ? lines[i].substr(0, lines[i].size() - 1) + "1" : lines[i];
        PostMessageLine(t.ctx.messages, message);
        EXPECT_EQ(GetMessageCause(t.ctx, 1), lines[i + 1]);
        EXPECT_EQ(GetMessageRemedy(t.ctx, 1), lines[i + 2]);
        // Sentences an engineer can act on, short enough for one report line each way.
        EXPECT_GE(lines[i + 1].size(), 40u);
        EXPECT_GE(lines[i + 2].size(), 40u);
        EXPECT_LT(lines[i + 1].size(), 255u);
        EXPECT_LT(lines[i + 2].size(), 255u);
        EXPECT_FALSE(lines[i + 1].ends_with("*"));
        EXPECT_FALSE(lines[i + 2].ends_with("*"));
    }
}

TEST_F(DeliveredErrorFile, DescribesEveryMessageTheProgramPosts) {
    for (const auto& message : kPostedMessages) {
        SCOPED_TRACE(message);
        t.ctx.messages = {};
        PostMessageLine(t.ctx.messages, message);
        EXPECT_NE(GetMessageCause(t.ctx, 1), kNoDescription);
        EXPECT_FALSE(GetMessageRemedy(t.ctx, 1).empty());
    }
}

TEST_F(DeliveredErrorFile, DescribesWhatTheCalculationPosts) {
    // Inputs that make the calculation speak; every line it posts must find its description.
    const std::vector<std::pair<Real, Real>> lengths = {{0, 0}, {2.5L, 0}, {0, 2}, {2.5L, 2}, {2.5L, 0.5L}};
    for (auto [L1, L2] : lengths) {
        t.ctx.spring.L1 = L1;
        t.ctx.spring.L2 = L2;
        t.ctx.spring.MaterialRow.E = 210000;
        t.ctx.spring.MaterialRow.Rm0 = 2000;
        CalculateSpring(t.ctx);
        for (int n = 1; n <= static_cast<int>(t.ctx.messages.Lines.size()); ++n) {
            SCOPED_TRACE(t.ctx.messages.Lines[n - 1]);
            EXPECT_NE(GetMessageCause(t.ctx, n), kNoDescription);
        }
    }
}

}  // namespace
}  // namespace doza
