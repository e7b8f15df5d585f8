// The help delivered with the program: every help number the code passes has a text, every
// picture a text or the index names exists and draws inside the picture area.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "base/text_file.h"
#include "help/help_text.h"
#include "help/hpgl_picture.h"
#include "help/picture_index.h"
#include "support/test_context.h"

namespace doza {
namespace {

namespace fs = std::filesystem;

// The help numbers the sources give their dialogs and commands: constants and fields whose
// name says help number or help topic, assigned a number.
std::set<int> HelpNumbersInSources() {
    // Captures the digits after any identifier that contains HelpNumber or HelpTopic and is
    // followed by a single =. For "CurrentHelpNumber = 1010" the group is 1010, while "HelpNumber
    // == 5" fails because the second = is no digit.
    const std::regex assignment(R"((?:HelpNumber|HelpTopic)\w*\s*=\s*(\d+))");
    std::set<int> numbers;
    // Walks the whole src tree below the source folder, so help numbers in any subfolder are
    // collected; only .cpp and .h files are read.
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(DOZA_SOURCE_DIR) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), assignment), end; it != end; ++it) {
            const int number = std::stoi((*it)[1]);
            // Zero is left out because a help call with 0 takes the current help number rather
            // than a text of its own, as the lookup tests show.
            if (number != 0) numbers.insert(number);
        }
    }
    return numbers;
}

// Every entry of a help text file: its number and the picture of its number line.
std::vector<std::pair<int, std::string>> Entries(const std::string& file) {
    std::vector<std::pair<int, std::string>> entries;
    const std::vector<std::string> lines = SplitLines(test::ReadFile(test::SourceDataFile(file)));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line counts as an entry when its first four characters form a number; text lines such
        // as "Ausgabe auf" give none.
        const auto number = HelpNumberOfLine(lines[i]);
        if (!number) continue;
        // The picture comes from the lookup itself, so an entry whose number line names no picture
        // yields "NULL", the value the picture test filters out.
        entries.emplace_back(*number, FindHelpText(test::ReadFile(test::SourceDataFile(file)), *number).picture);
        // Skipping the line right after the number keeps a text line that happens to begin with
        // four digits from being read as an entry; number lines further inside a text still count
        // as entries of their own.
        ++i;  // its text line
    }
    return entries;
}

class DeliveredHelp : public testing::Test {
protected:
    // Pointing the help directory at the source data folder makes every lookup read the delivered
    // files themselves.
    DeliveredHelp() { t.ctx.settings.HelpDirectory = test::SourceDataFile(""); }
    test::TestContext t;
};

TEST_F(DeliveredHelp, EveryHelpNumberOfTheProgramHasAText) {
    const std::set<int> numbers = HelpNumbersInSources();
    // The scan must see the program's numbers, or it proves nothing.
    for (int known : {1050, 1210, 1970, 5700, 8260, 9590, kPictureManagerHelpNumber}) EXPECT_TRUE(numbers.count(known)) << known;
    // Each collected number is looked up through the same range rule the program uses, so a text
    // placed in the wrong file also fails here.
    for (int number : numbers) {
        const HelpText text = LookUpHelpText(t.ctx, number);
        EXPECT_TRUE(text.found) << "help number " << number << " in " << HelpTextFileName(number);
        // Each text line is held to 254 characters at most.
        for (const std::string& line : text.lines) EXPECT_LE(line.size(), 254u) << number;
    }
}

TEST_F(DeliveredHelp, EachTextStandsInTheFileOfItsRange) {
    // Numbers below the boundary belong to zoltrem.hlp, and the boundary itself and above belong
    // to zel13.hlp, matching the file the lookup chooses for each number.
    for (const auto& [number, picture] : Entries("zoltrem.hlp")) EXPECT_LT(number, kProgramHelpFileFrom) << number;
    for (const auto& [number, picture] : Entries("zel13.hlp")) EXPECT_GE(number, kProgramHelpFileFrom) << number;
}

// Lines and circles of a picture lie in its area of 160 x 120 mm.
void ExpectInsideTheArea(const DisplayList& picture, const std::string& name) {
    // Bounds are inclusive, so a line ending exactly on the corner (160, 120) still passes.
    auto inside = [](double x, double y) { return x >= 0 && x <= 160 && y >= 0 && y <= 120; };
    for (const DisplayRecord& record : picture.Records) {
        if (const auto* line = std::get_if<LineRecord>(&record)) {
            EXPECT_TRUE(inside(line->x1, line->y1) && inside(line->x2, line->y2)) << name << " " << DisplayRecordText(record);
        } else if (const auto* circle = std::get_if<CircleRecord>(&record)) {
            // A circle passes when its bounding square fits; for centre (10, 10) and radius 5 the
            // corners (5, 5) and (15, 15) are checked.
            EXPECT_TRUE(inside(circle->x - circle->r, circle->y - circle->r) &&
                        inside(circle->x + circle->r, circle->y + circle->r))
                << name << " " << DisplayRecordText(record);
        } else if (const auto* text = std::get_if<TextRecord>(&record)) {
            // Only the anchor point of a label is checked, not the space its characters take.
            EXPECT_TRUE(inside(text->x, text->y)) << name << " " << DisplayRecordText(record);
        }
    }
}

TEST_F(DeliveredHelp, EveryNamedPictureExistsAndDrawsInsideItsArea) {
    // A set, so a picture named by several entries, or by both a help file and the index, is drawn
    // once.
    std::set<std::string> pictures;
    for (const char* file : {"zoltrem.hlp", "zel13.hlp"})
        for (const auto& [number, picture] : Entries(file))
            if (picture != "NULL") pictures.insert(picture);
    std::vector<HelpPictureEntry> index;
    ASSERT_EQ(ReadPictureIndex(t.ctx, index), PictureIndexRead::Ok);
    EXPECT_GE(index.size(), 4u);
    // Index names join the names from the help files, so pictures reachable only through the
    // manager are checked as well.
    for (const HelpPictureEntry& entry : index) pictures.insert(entry.name);
    EXPECT_TRUE(pictures.count("feder"));

    bool encoded = false;
    for (const std::string& name : pictures) {
        const std::string file = HelpPictureFilePath(t.ctx.settings, name);
        ASSERT_TRUE(fs::exists(file)) << file;
        // Preparing before each drawing resets the display list to the empty picture area, so the
        // bounds check sees only this picture's records.
        PrepareHelpPicture(t.ctx);
        EXPECT_TRUE(DrawHelpPicture(t.ctx, file)) << file;
        ExpectInsideTheArea(t.ctx.help.Picture, name);
        // Searches the raw file text for the letters PE of the encoded polyline command.
        encoded = encoded || test::ReadFile(file).find("PE") != std::string::npos;
    }
    EXPECT_TRUE(encoded) << "one picture shows the encoded polylines";
}

TEST_F(DeliveredHelp, GeometryHelpShowsTheLabelledSpring) {
    // Mode 0 shows the text box and then the picture, which gives the two shown entries.
    ShowHelp(t.ctx, 5700, 0);
    ASSERT_EQ(t.ui.Shown.size(), 2u);
    // rfind from position 0 returns 0 only when the shown text starts with this caption and first
    // line; whatever follows is not compared.
    EXPECT_EQ(t.ui.Shown[0].rfind("help text: HILFETEXT NR.5700 | Abmessungen der Wellfeder", 0), 0u) << t.ui.Shown[0];
    EXPECT_EQ(t.ui.Shown[1], "help picture");
    std::set<std::string> labels;
    for (const DisplayRecord& record : t.ctx.help.Picture.Records)
        if (const auto* text = std::get_if<TextRecord>(&record)) labels.insert(text->text);
    for (const char* label : {"De", "Di", "b", "t", "L0", "L1", "L2", "N = 3 Wellen"}) EXPECT_TRUE(labels.count(label)) << label;
}

}  // namespace
}  // namespace doza
