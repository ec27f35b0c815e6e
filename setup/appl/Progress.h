#pragma once
// The progress window of the long loops of a save, as the save engine drives it; the program shows
// it, tests record it.
#include <string>

namespace jxappl {

class Progress {
public:
    virtual ~Progress() = default;
    // Shown modeless with its status text and range, current value at the lowest.
    virtual void Show(const std::string& status, int lowest, int highest) = 0;
    virtual void SetStatus(const std::string& status) = 0;
    virtual void SetValue(int value) = 0;
    virtual int Highest() const = 0;
    virtual void Unload() = 0;
};

// Shows nothing; keeps the range so that callers can read it back.
class SilentProgress : public Progress {
public:
    void Show(const std::string& status, int lowest, int highest) override {
        status_ = status;
        value_ = lowest;
        highest_ = highest;
    }
    void SetStatus(const std::string& status) override { status_ = status; }
    void SetValue(int value) override { value_ = value; }
    int Highest() const override { return highest_; }
    void Unload() override {}

private:
    std::string status_;
    int value_ = 0;
    int highest_ = 0;
};

}  // namespace jxappl
