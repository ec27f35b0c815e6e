#pragma once
// Answers for the shared input dialog while a window test drives a command.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/RunModal.h"

namespace jxmerge::testing {

// Answers each prompt of the shared input dialog with the next text (nullopt: Cancel) and keeps the prompts'
// defaults.
class InputAnswers {
public:
    explicit InputAnswers(std::vector<std::optional<QString>> answers) : answers_(std::move(answers)) {
        jxqt::SetModalDriverForTesting([this](QDialog& shown) {
            auto* combo = shown.findChild<QComboBox*>("cboInput");
            ASSERT_NE(combo, nullptr);
            asked.push_back(combo->currentText().toStdString());
            ASSERT_LT(next_, answers_.size());
            const std::optional<QString> answer = answers_[next_++];
            if (!answer) {
                shown.findChild<QPushButton*>("cmdCancel")->click();
                return;
            }
            combo->setEditText(*answer);
            shown.findChild<QPushButton*>("cmdOk")->click();
        });
    }
    ~InputAnswers() { jxqt::SetModalDriverForTesting(nullptr); }

    std::vector<std::string> asked;

private:
    std::vector<std::optional<QString>> answers_;
    size_t next_ = 0;
};

using AliasAnswers = InputAnswers;

}  // namespace jxmerge::testing
