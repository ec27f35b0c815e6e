#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "testing/TempFolder.h"
#include "tool/html/WebArchive.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> Locations(const std::string& archive) {
    std::vector<std::string> found;
    static const std::regex kLocation("Content-Location: ([^\r\n]*)\r\n");
    for (std::sregex_iterator it(archive.begin(), archive.end(), kLocation), end; it != end; ++it)
        found.push_back((*it)[1]);
    return found;
}

class WebArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        page_ = fs::canonical(temp_.path()).string() + "/page/";
        temp_.Write("page/chart.jpg", "JPEGDATA");
        temp_.Write("page/sub dir/a\r\nX-Evil: 1.png", "PNG");
        temp_.Write("secret.txt", "TOPSECRETDATA!");
        fs::create_symlink(temp_ / "secret.txt", temp_ / "page" / "link.css");
        temp_.Write("tmp/shot.JPG", "SHOT");
    }
    jxtool::WebArchivePage Page(const std::string& html) const {
        return {html, page_, {page_, fs::canonical(temp_ / "tmp").string()}};
    }
    jxtest::TempFolder temp_;
    std::string page_;
};

TEST_F(WebArchiveTest, PageFirstThenEachAllowedFileOnce) {
    const std::string shot = fs::canonical(temp_ / "tmp" / "shot.JPG").string();
    const std::string archive =
        jxtool::WebArchiveText(Page("<img src=\"chart.jpg\"><img src='CHART.jpg'><img src=chart.jpg>"
                                    "<img src=\"file://" +
                                    shot +
                                    "\"><a href=\"http://example.com/x.jpg\">"
                                    "<a href=\"#top\"><img src=\"missing.jpg\">"));
    EXPECT_EQ(Locations(archive),
              (std::vector<std::string>{jxtool::FileUrl(page_ + "page.htm"),
                                        jxtool::FileUrl(page_ + "chart.jpg"), jxtool::FileUrl(shot)}));
    EXPECT_EQ(archive.find("Content-Type: multipart/related;"), 19u);
    EXPECT_NE(archive.find("Content-Type: image/jpeg\r\nContent-Transfer-Encoding: base64\r\n"),
              std::string::npos);
    EXPECT_NE(archive.find("SlBFR0RBVEE=\r\n"), std::string::npos);  // JPEGDATA
    EXPECT_EQ(archive.substr(archive.size() - 4), "--\r\n");
}

TEST_F(WebArchiveTest, FilesOutsideTheFoldersAndLinksOutOfThemStayLinks) {
    const std::string secret = fs::canonical(temp_ / "secret.txt").string();
    const std::string archive = jxtool::WebArchiveText(
        Page("<img src=\"../secret.txt\"><link href=\"link.css\"><img src=\"file://" + secret + "\">"));
    EXPECT_EQ(Locations(archive).size(), 1u);
    EXPECT_EQ(archive.find("VE9QU0VDUkVUREFUQSE="), std::string::npos);  // the file's bytes
}

TEST_F(WebArchiveTest, ANameCannotAddAHeader) {
    const std::string archive =
        jxtool::WebArchiveText(Page("<img src=\"sub%20dir/a%0D%0AX-Evil:%201.png\">"));
    const std::vector<std::string> locations = Locations(archive);
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[1], jxtool::FileUrl(page_ + "sub dir/a\r\nX-Evil: 1.png"));
    EXPECT_TRUE(std::regex_match(locations[1], std::regex("file:///[A-Za-z0-9/._~%-]+")));
    EXPECT_EQ(archive.find("\r\nX-Evil"), std::string::npos);
}

}  // namespace
