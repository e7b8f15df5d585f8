// Tables cross with an independent dBase implementation (the shapelib tools): what the program
// writes, dbfdump reads; what dbfcreate and dbfadd write, the program reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include "report/text_functions.h"
#include "support/external_tools.h"
#include "support/test_context.h"
#include "table_fixtures.h"
#include "tables/dbf_table.h"

namespace doza::test {
namespace {

// Both tools are looked up at fixed paths under /usr/bin; each test skips when either one is
// missing or not executable.
bool ToolsInstalled() {
    return ::access("/usr/bin/dbfdump", X_OK) == 0 && ::access("/usr/bin/dbfcreate", X_OK) == 0;
}

// Runs a command line and returns its standard output with runs of blanks made one.
std::string RunSqueezed(const std::string& command) {
    // A nonzero exit code fails the test, but the output is still squeezed and returned.
    const CommandResult result = RunCommand(command);
    EXPECT_EQ(result.exitCode, 0) << command;
    // dbfdump pads its values; one blank is enough to compare.
    std::string squeezed;
    for (char c : result.out)
        if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed.push_back(c);
    return squeezed;
}

TEST(ExternalReader, DbfdumpReadsWhatTheProgramWrites) {
    if (!ToolsInstalled()) GTEST_SKIP() << "shapelib tools missing (scripts/setup.sh installs them)";
    TestContext t;
    const std::string path = t.folder / "ours.dbf";
    ASSERT_TRUE(MakeNumberedTable(t.ctx, path, 3));
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    DbfGoto(t.ctx, 2);
    // Record 2 is marked deleted, so the dump has to show the deletion marker.
    ASSERT_TRUE(DbfSetDeleted(t.ctx, true));
    DbfClose(t.ctx);
    // The path is wrapped in single quotes so the shell keeps it as one argument.
    const std::string dump = RunSqueezed("dbfdump -m '" + path + "'");
    EXPECT_NE(dump.find("NAME: Row 1"), std::string::npos) << dump;
    // Record 3 holds 4.50 in AMOUNT and 3 in COUNT.
    EXPECT_NE(dump.find("AMOUNT: 4.50"), std::string::npos) << dump;
    EXPECT_NE(dump.find("COUNT: 3"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Record: 1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(DELETED)"), std::string::npos) << dump;
}

TEST(ExternalReader, ShippedTablesAreReadByDbfdump) {
    if (!ToolsInstalled()) GTEST_SKIP() << "shapelib tools missing (scripts/setup.sh installs them)";
    // The table shipped with the sources is dumped straight from the source tree.
    const std::string dump = RunSqueezed("dbfdump -m '" + SourceDataFile("zel9wst.dbf") + "'");
    EXPECT_NE(dump.find("NAME: C75S +QT"), std::string::npos);
    EXPECT_NE(dump.find("RM_SLOPE: 250"), std::string::npos);
    EXPECT_NE(dump.find("Record: 12"), std::string::npos);
    const std::string info = RunSqueezed("dbfinfo '" + SourceDataFile("printout.dbf") + "'");
    // The shipped printout table has nine columns and no records.
    EXPECT_NE(info.find("9 Columns, 0 Records"), std::string::npos) << info;
}

TEST(ExternalReader, TheProgramReadsWhatDbfcreateAndDbfaddWrite) {
    if (!ToolsInstalled()) GTEST_SKIP() << "shapelib tools missing (scripts/setup.sh installs them)";
    TestContext t;
    const std::string path = t.folder / "theirs.dbf";
    // The new table has NAME as a 12-character string, VALUE 8 wide with 3 decimals, and COUNT 4
    // wide with no decimals.
    RunSqueezed("dbfcreate '" + path + "' -s NAME 12 -n VALUE 8 3 -n COUNT 4 0");
    RunSqueezed("dbfadd '" + path + "' 'first row' 1.25 7");
    RunSqueezed("dbfadd '" + path + "' 'second' -3.5 12");
    ASSERT_TRUE(DbfOpenPath(t.ctx, path));
    EXPECT_EQ(DbfRecordCount(t.ctx), 2);
    EXPECT_EQ(DbfFieldName(t.ctx, 2), "VALUE");
    // Text comes back padded with blanks to the field's 12 characters.
    EXPECT_EQ(DbfGetText(t.ctx, 1), "first row   ");
    // Numbers are parsed before comparing, because the tool decides their padding and digits.
    EXPECT_EQ(ParseReal(DbfGetText(t.ctx, 2)), 1.25L);
    DbfGoto(t.ctx, 2);
    EXPECT_EQ(ParseReal(DbfGetText(t.ctx, 2)), -3.5L);
    EXPECT_EQ(ParseInt(DbfGetText(t.ctx, 3)), 12);
    // And the tool reads the table again after the program appended to it.
    ASSERT_TRUE(DbfAppend(t.ctx));
    ASSERT_TRUE(DbfSetText(t.ctx, "NAME", "third"));
    ASSERT_TRUE(DbfSetReal(t.ctx, "VALUE", 0.125L));
    DbfClose(t.ctx);
    const std::string dump = RunSqueezed("dbfdump -m '" + path + "'");
    EXPECT_NE(dump.find("NAME: third"), std::string::npos) << dump;
    EXPECT_NE(dump.find("VALUE: 0.125"), std::string::npos) << dump;
}

}  // namespace
}  // namespace doza::test
