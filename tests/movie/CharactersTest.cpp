// The movie's builder kit: two parts claiming one character id is a build fault that names the id,
// never one definition silently replacing the other.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "movie/Characters.h"

namespace {

TEST(Characters, DefiningATakenIdFailsNamingItAndKeepsTheFirst) {
    rt::Movie m;
    movie::define(m, 1234, movie::holder(7));
    try {
        movie::define(m, 1234, rt::FontDef{"Other", "fonts/other.ttf"});
        FAIL() << "a second definition of 1234 was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("1234"), std::string::npos) << e.what();
    }
    ASSERT_NE(m.find<rt::SpriteDef>(1234), nullptr);
    EXPECT_EQ(m.characters.size(), 1u);
}

}  // namespace
