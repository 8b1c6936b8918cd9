// Tests of the save cipher, strict Base64, MD5 digests and the file-kept records of IOHelper.
#include <fstream>

#include "Framework/Save/IOHelper.h"
#include "Framework/Save/RecordInfo.h"
#include "Framework/Save/SaveCipher.h"
#include "tests/Framework/Save/SaveStoreFixture.h"

namespace {

using Kestrel::SaveCipher;

// Checks encryption, Base64 and MD5 against fixed answers, then the file helpers on real files in
// the fixture's data folder. Encrypt returns Base64 text, so the known-answer test decodes it
// first and compares the raw bytes as hex. Record tests write with SetData and read back with
// GetData, including damaged files whose errors must start with the path.
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    // Reading bytes as unsigned matters: a negative char shifted right would index outside
    // kDigits.
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 15];
    }
    return out;
}

TEST(SaveCipherTest, MatchesTheAes256KnownAnswer) {
    std::string key;
    // The key is the bytes 00 to 1f and the plain text is 00, 11, 22 up to ff, the standard
    // AES-256 example.
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    std::string plain;
    for (int i = 0; i < 16; ++i) plain += static_cast<char>(i * 0x11);
    const std::string cipherText = SaveCipher::Base64Decode(SaveCipher::Encrypt(plain, key));
    ASSERT_EQ(cipherText.size(), 32u) << "a whole block of PKCS#7 padding follows";
    EXPECT_EQ(Hex(cipherText.substr(0, 16)), "8ea2b7ca516745bfeafc49904b496089");
    EXPECT_EQ(SaveCipher::Decrypt(SaveCipher::Encrypt(plain, key), key), plain);
}

TEST(SaveCipherTest, RoundTripsTextsOfEveryPaddingLength) {
    const std::string key = "abcdefghijklmnopqrstuvwxyzabcdef";
    // Lengths 0 to 39 cover each remainder modulo 16 at least twice, including 0, 16 and 32, where
    // a full padding block is added.
    for (std::size_t length = 0; length < 40; ++length) {
        std::string text(length, 'x');
        // Puts a two-byte UTF-8 character into the text to cover bytes above 0x7f; the length test
        // keeps both indexes in range.
        if (length > 2) text[1] = '\xc3', text[2] = '\xa9';
        EXPECT_EQ(SaveCipher::Decrypt(SaveCipher::Encrypt(text, key), key), text);
    }
    EXPECT_THROW(SaveCipher::Encrypt("x", "short"), std::invalid_argument);
}

TEST(SaveCipherTest, Base64IsStandardWithPaddingAndStrict) {
    EXPECT_EQ(SaveCipher::Base64Encode("f"), "Zg==");
    EXPECT_EQ(SaveCipher::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(SaveCipher::Base64Encode("foo"), "Zm9v");
    // The bits of fb ff split into 62, 63 and 60, which covers both symbols that differ in the
    // URL-safe alphabet.
    EXPECT_EQ(SaveCipher::Base64Encode("\xfb\xff"), "+/8=");
    EXPECT_EQ(SaveCipher::Base64Decode("Zm8="), "fo");
    EXPECT_EQ(SaveCipher::Base64Decode("Zg=="), "f");
    // In turn: a length that is not a multiple of four, data after padding, too much padding, a
    // trailing newline, a URL-safe character, and padding in the middle.
    for (const char* bad : {"Zg=", "Zg=a", "Z===", "Zm9v\n", "Zm-v", "Z=g="}) {
        EXPECT_THROW(SaveCipher::Base64Decode(bad), Kestrel::SaveCipherError) << bad;
    }
}

TEST(SaveCipherTest, Md5DigestsAreLowercaseHex) {
    EXPECT_EQ(IOHelper::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(IOHelper::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

using IOHelperTest = SaveStoreFixture;

TEST_F(IOHelperTest, Md5OfFilesAndItsFailure) {
    const auto file = (dataDir_ / "abc.txt").string();
    IOHelper::CreateFile(file, "abc");
    EXPECT_EQ(IOHelper::md5file(file), "900150983cd24fb0d6963f7d28e17f72");
    try {
        IOHelper::md5file((dataDir_ / "missing").string());
        FAIL();
    } catch (const std::runtime_error& error) {
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test that leaves the rest of the message open.
        EXPECT_EQ(std::string(error.what()).rfind("md5file() fail, error:", 0), 0u);
    }
}

TEST_F(IOHelperTest, AssetBundleIsWrittenOnceWithItsFolders) {
    const auto path = (dataDir_ / "AB" / "deep" / "pack.ab").string();
    IOHelper::CreateAssetBundle(path, {1, 2, 3});
    // The second write to an existing path is ignored, so the first content is still expected.
    IOHelper::CreateAssetBundle(path, {9});
    EXPECT_EQ(IOHelper::LoadABFrom(path), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(IOHelper::IsDirectoryExists((dataDir_ / "AB" / "deep").string()));
    EXPECT_FALSE(IOHelper::IsFileExists((dataDir_ / "AB").string()));
}

TEST_F(IOHelperTest, FileKeptRecordRoundTrips) {
    RecordInfo info;
    info.InitDefault();
    info.SetKey("k", "v");
    const auto path = (dataDir_ / "record.sav").string();
    IOHelper::SetData(path, info);
    EXPECT_EQ(IOHelper::GetData<RecordInfo>(path).GetKey("k"), "v");
    EXPECT_THROW(IOHelper::GetData<RecordInfo>((dataDir_ / "none.sav").string()),
                 std::runtime_error);
    // The first text is not Base64 at all. The second decodes to the three bytes "ABC", which is
    // not a whole 16-byte cipher block, so the failure comes one step later.
    for (const char* damaged : {"not base64!", "QUJD"}) {
        IOHelper::CreateFile(path, damaged);
        try {
            IOHelper::GetData<RecordInfo>(path);
            ADD_FAILURE() << damaged;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path + ": ", 0), 0u) << error.what();
        }
    }
}

}  // namespace
