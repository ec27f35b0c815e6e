/*
 * Turns a setting code into its paragraph of help by position in a constant array, so the order of
 * the entries is what ties a text to its code. A new text goes at the end, with the array size
 * raised; one inserted earlier would move each later text to the wrong code. The commas between
 * entries matter just as much: without one, two neighbouring literals join into a single entry,
 * the later ones move up by one and the last becomes empty, all without a compile error.
 */
#include "setup/appl/SettingsHelp.h"

#include <array>

namespace jxappl {
namespace {

// Indexed by setting code less one.
constexpr std::array<std::string_view, 26> kHelpTexts = {
    // 1
    "This is the long description name for an application.  It is displayed at the top left of each screen "
    "and also when selecting an application to use.",
    // 2
    "You can freeze a number of columns on the Logsheet Screen that will stay in place as you scroll through "
    "columns of variables from left to right.  This maintains the locked or frozen variables as reference "
    "information as you view an application.  The variable you pick from the list will become the right most "
    "locked column including all variables to the left of the selected variable.",
    // 3
    "This number tells Jexline the number of records to load from the data file by default when the "
    "application is selected.  This value can be changed for each different View create in Jexline "
    "(Views/Filter option).  It is important to understand that the setting of this value affects the "
    "calculation of statistics, control rules and calculated limits within a Jexline application.",
    // 4
    "Select from a list of current variables, within the current application, to display information for "
    "under the Control  Chart Screens.    It is also used for the positional cursor option,  (press and hold "
    "left mouse key while positioned over the control chart), on the various charting screens.",
    // 5
    "Select from a list of variables, within the current application, to display information for under the "
    "Control  Chart Screens when the positional cursor option,  (press and hold left mouse key while "
    "positioned over the control chart), is used on the various charting screens",
    // 6
    "Select from a list of variables for the current application. The value of the variable selected will be "
    "displayed above the top right corner of the Control Chart Screen when the positional cursor option, "
    "(press and hold left mouse key while positioned over the control chart) is used on the various charting "
    "screens.",
    // 7
    "This is the name of the DOS Batch file you wish to execute when the Add key is pressed.  This Batch "
    "file will be run prior to the Add screen being presented on the screen.  It is typically used to access "
    "data from other sources or systems (Example Electronic scales (JXRS232)).  The (...) button to the "
    "right of the entry field will allow you to select an existing Batch file or navigate to a directory "
    "that contains a file you wish to select.",
    // 8
    "If you want a Transaction log file to be updated with every Add, Edit, Insert, Copy or Delete action in "
    "Jexline then enters a transaction log file name here (.LOG).  This feature can be used as an Audit "
    "Trail or to pass data to another application or system.  The (...) button to the right of the entry "
    "field will allow you to select an existing Log file (.LOG) or navigate to a directory that contains a "
    "file you wish to select.",
    // 9
    "This is the name of the DOS Batch file you wish to executeafter an Add, Edit or Delete.  This Batch "
    "file will be run after an Add, Edit or Delete is performed.  It is typically used to access data from "
    "other sources or systems (Example Electronic scales (JXRS232)).  The (...) button to the right of the "
    "entry field will allow you to select an existing Batch file or navigate to a directory that contains a "
    "file you wish to select.",
    // 10
    "Placing a check mark in any of the options in the right window will cause a user in Jexline to be "
    "prompted for a User Id and Password when that function is selected. Clicking the option a second time "
    "will remove the check mark and disable the security feature for that function.",
    // 11
    "Select a variable, from a list of variables for the current application, to place the User's Name into "
    "when security is enabled for a function selected above.  This variable is typically defined as Text and "
    "Protected so the value cannot be edited.   Setting this field is optional.  The security option can be "
    "used without this item being set.",
    // 12
    "Select from a list of current variables, within the current application, that will be used to display "
    "in the second column of the Tri-eto chart.  Typically it would be variables like Downtime Minutes, "
    "Number of Defective Products.  Any variable that is used to quantify an event or failure.",
    // 13
    "Up to a nine-character description to be displayed at the top of the Tri-eto Chart for the column. "
    "Example Minutes or  # of Defects.  The field is optional.",
    // 14
    "Up to a nine-character description to be displayed at the top of the Tri-eto Chart for the column.  It "
    "is used to describe what an event is that you are counting, example Stop for Downtime or Complaint for "
    "a Customer Complaint application.  The field is optional.",
    // 15
    "Select from a list of current variables, within the current application, that will be used to display "
    "in the third column of the Tri-eto chart.  This is typically a value that is calculated based on other "
    "information within an application and is used to provide a third view or look at events for analysis "
    "purposes.  Example Dollar Cost of Failure or Cost of Defect.  It is an optional field.",
    // 16
    "Up to nine-character description to be displayed at the top of the Tri-eto Chart for this column.  It "
    "is used to describe the nature of the value selected for this column.  Typically values like $ Cost or "
    "Cost of Def.  It is an optional field.",
    // 17
    "If you wish to use the Schedule Downtime feature for calculating Run Time Between Event then you must "
    "select from a list of current variables within the current application to be used by Jexline.  The "
    "field is optional.",
    // 18
    "If you wish to enable the Normalization Feature on the Interval chart then you must select from a list "
    "of current variables within the current application to be used by Jexline.  Jexline will use the "
    "variable selected to divide the frequency, units or weighted value by to provide a normalized value.  "
    "Typical normalizing values could be production, sales or hours worked.  The field is optional.",
    // 19
    "Up to a nine-character description to be displayed at the bottom of the Interval Chart when "
    "Normalization is selected.  Typical descriptions could be Production, Sales, Shipments or Hours.  The "
    "field is optional.",
    // 20
    "Set this to the number of hours that an Interval will contain.  Jexline will then use this duration to "
    "total data for when plotting the Interval Chart.  Typical durations might be 8 or 12 when duration is a "
    "Shift or 24 to represent a day.  This field is required if you want to use the Interval chart option "
    "and must divide evenly into 24.",
    // 21
    "This is an alignment time in hours and minutes. It indicates to Jexline a starting time and the "
    "Duration above to total data for, for each point on the Interval Chart. Example - to align data with a "
    "calendar day that starts at midnight just leave the value as zeroes.  To have a production day that "
    "overlaps a calendar day and starts at 6:30 am enter a value of 06:30.  The value of the field can be "
    "between 0 and 23:59.",
    // 22
    "An up to nine character description that will be displayed in the statistics box of the Interval Chart "
    "to indicate what an Interval is.  Typical descriptions depend on the Interval duration but could be "
    "Shift, Day or Week.  The field is optional.",
    // 23
    "This is the percentage of the total number of data points currently in memory for a selected Jexline "
    "application to be used in the calculation of limits when a limit method is selected for a variable.  If "
    "there are 100 data points in memory and the value is set to 20 percent then 20 records will be the "
    "subgroup size used to determine calculated limits.  The percentage selected can be between 1 and 100.",
    // 24
    "Used in conjunction with the Percent value above and maximum value below to set the Minimum number of "
    "points to be used to determine limits for a selected Limit Method.  The value must be greater than zero "
    "and less than or equal to the Maximum value below.",
    // 25
    "Used in conjunction with the Percent value and Minimum value above to set the Maximum number of points "
    "to be used to determine limits for a selected Limit Method.  The value must be greater than or equal to "
    "the minimum value.",
    // 26
    "Select a variable, from a list of variables for the current application, to place the next available "
    "transaction number into the current record.  This should only happen when this variable is blank, thus "
    "only when an Add, Insert or Copy operation is being performed. This variable is typically defined as "
    "Numeric and Protected so the value cannot be edited.  Setting this field is optional. This setting is "
    "useful when you require each record to have a unique identifier which makes synchronizing with an "
    "outside database through the Audit Trail much more efficient and accurate.",
};

}  // namespace

// The returned view points into string literals, which live as long as the program, so a caller
// may keep it without copying. The codes are those of SettingRow, not row numbers: code 26 is the
// last text here, though its row is listed between those of codes 9 and 10. Some texts point to
// their neighbours on screen, such as code 24 with its "Percent value above" and "Maximum value
// below", so moving rows in kRows can make them wrong. Limits quoted in the texts, such as a
// percentage from 1 to 100, are not enforced by this function.
std::string_view SettingHelpText(int code) {
    // The range test has to come before the lookup because operator[] checks nothing. A header
    // row's -1, or a 0, would turn into a huge index once one is subtracted and the result is made
    // unsigned. Casting the size to int keeps the comparison signed. The upper bound follows the
    // array, so with 26 entries code 26 passes and 27 gives an empty view, and enlarging the array
    // needs no change here.
    if (code < 1 || code > static_cast<int>(kHelpTexts.size())) return {};
    // Codes start at 1 and elements at 0: code 1 reads element 0 and code 26 reads element 25.
    return kHelpTexts[static_cast<size_t>(code - 1)];
}

}  // namespace jxappl
