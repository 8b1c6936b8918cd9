// The one vector reader of content files: well-formed vectors read, anything else is an error
// that names the file and the field.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/content/JsonVector.h"

using engine::JsonVector;
using nlohmann::json;

namespace {

// Checks the vector reader from both sides: arrays of exactly the asked length give a vector, and
// other input throws a message that starts with the place of the error. Read takes the JSON value
// itself, while Field looks it up in an object and returns the fallback if the key is absent.
TEST(JsonVectorTest, ReadsTwoThreeAndFourNumbers) {
    EXPECT_EQ(JsonVector::Read<2>(json::parse("[1, 2.5]"), "size"), glm::vec2(1, 2.5f));
    EXPECT_EQ(JsonVector::Read<3>(json::parse("[1, 2, -3]"), "position"), glm::vec3(1, 2, -3));
    EXPECT_EQ(JsonVector::Read<4>(json::parse("[0, 0, 0, 1]"), "color"), glm::vec4(0, 0, 0, 1));
    const json object = json::parse(R"({"scale": [2, 2, 2]})");
    EXPECT_EQ(JsonVector::Field<3>(object, "scale", glm::vec3(1), "a.json"), glm::vec3(2));
    EXPECT_EQ(JsonVector::Field<3>(object, "position", glm::vec3(7), "a.json"), glm::vec3(7))
        << "an absent field keeps the fallback";
}

TEST(JsonVectorTest, MalformedVectorsNameTheFileAndTheField) {
    // In turn: too few, too many, a string among the numbers, an object, a bare number and null.
    for (const char* text :
         {"[1, 2]", "[1, 2, 3, 4]", "[1, \"2\", 3]", "{\"x\": 1}", "3", "null"}) {
        try {
            JsonVector::Read<3>(json::parse(text), "position", "Scenes/S2.json: object \"Root\"");
            ADD_FAILURE() << text << " was read";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the start, so this tests that the message
            // begins with the given place and then the quoted field.
            EXPECT_EQ(message.rfind("Scenes/S2.json: object \"Root\": \"position\"", 0), 0u)
                << message;
            EXPECT_NE(message.find("array of 3 numbers"), std::string::npos) << message;
        }
    }
}

}  // namespace
