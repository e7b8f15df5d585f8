// Golden files: fixtures in tests/<folder>/fixtures/ compared byte for byte with what a writer
// produced; on a difference the actual bytes are left beside the fixture as "<fixture>.out".
#pragma once

#include <string>

namespace doza::test {

// Path of fixture `name` of the test folder `folder` ("report", "cad", ...) in the source tree.
std::string FixturePath(const std::string& folder, const std::string& name);

// Compares `actual` with the file at `fixturePath` byte for byte. On a match an old
// "<fixture>.out" is removed; on a difference the actual bytes are written there and the test
// fails. With the environment variable DOZA_UPDATE_GOLDEN=1 the fixture is rewritten instead
// (review the change before committing it).
void ExpectMatchesFixture(const std::string& actual, const std::string& fixturePath);

}  // namespace doza::test
