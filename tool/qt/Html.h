#pragma once
// JXtool.Html: a buffer of HTML text that scripts build line by line or load from a file, fill in
// by replacing placeholders, and show in the object's own window, save, or hand to the desktop's
// browser as a page or a single-file web archive. Its temporary files lie in the user's private
// temporary folder. The text is the caller's markup and is written as given.
#include <memory>
#include <string>

#include "platform/com/MemberTable.h"
#include "platform/vb/Variant.h"

namespace jxtool::qt {

class frmJXhtml;

inline constexpr const char* kHtmlProgId = "JXtool.Html";

class Html : public com::Dispatchable<Html> {
public:
    Html();
    ~Html() override;
    static const com::MemberTable<Html>& Members();

    std::string Caption();
    void setCaption(const vb::Variant& value);
    const std::string& TempFilePath() const { return tempFilePath_; }
    // A separator is appended when the folder does not end in one.
    void setTempFilePath(const vb::Variant& value);
    const std::string& TempFilename() const { return tempFilename_; }
    void setTempFilename(const vb::Variant& value);
    const std::string& Text() const { return text_; }
    void setText(const vb::Variant& value);

    void Display();
    void SendToBrowserHTM();
    void SendToBrowserMHT();
    void Clear() { text_.clear(); }
    void LoadFromFile(const std::string& Filename);
    void ReplaceText(const vb::Variant& FromStr, const vb::Variant& ToStr);
    void Send(const std::string& tString);
    // The desktop applies the verb to the file; its answer is not looked at, and a file no program
    // takes opens nothing.
    void RunShellExecute(const std::string& sTopic, const vb::Variant& sFile, const vb::Variant& sParams,
                         const vb::Variant& sDirectory, int32_t nShowCmd);
    void SaveToFile(const std::string& Filename);

    // The window, created on first use.
    frmJXhtml& Window();

private:
    std::string BasePath() const { return tempFilePath_ + tempFilename_; }
    void WritePage() const;

    std::string text_;
    std::string tempFilePath_;
    std::string tempFilename_;
    std::unique_ptr<frmJXhtml> window_;
};

}  // namespace jxtool::qt
