/*
 * Carries the records of the old data file into the temporary one when the record layout has
 * changed, or copies the files whole when it has not. ModifyJXD pairs each edited variable with
 * its old field number, then takes one record at a time through RecordReader, the stamp check,
 * CopyRecord and the recalculating append. Fields stored alike move as raw bytes, the rest through
 * Converted. Both engine objects are closed before the user is questioned, because SortTarget
 * opens the temporary set again and replaces its files.
 */
#include "setup/appl/RecordConversion.h"

#include <algorithm>
#include <vector>

#include "engine/ApplicationSet.h"
#include "engine/Field.h"
#include "engine/FieldLayout.h"
#include "engine/Fields.h"
#include "engine/JXaccess.h"
#include "engine/Sorting.h"
#include "engine/StoredRecalculation.h"
#include "platform/fs/File.h"
#include "platform/fs/Path.h"
#include "platform/ui/Ui.h"
#include "platform/vb/Conversions.h"
#include "platform/vb/Strings.h"
#include "setup/appl/PathUtilities.h"
#include "setup/appl/SaveFileOps.h"

namespace jxappl {
namespace {

constexpr const char* kScanning = "Scanning Data:";
constexpr const char* kModifying = "Modifying Data:";
constexpr const char* kSorting = "Sorting Data:";
constexpr const char* kDataErrorsTitle = "Data Errors Found";
constexpr const char* kOutOfSequenceTitle = "Dates out of Sequence";
// Converted acts only on a pair with one letter from this list and the other from kTextTypes;
// every other pair passes its value on unchanged.
constexpr std::string_view kNumericTypes = "NARC";
constexpr std::string_view kTextTypes = "TPL";
constexpr size_t kBinaryLength = 8;

// The type has to be exactly one character, so an empty or longer type belongs to no class. The
// lists hold capitals, which is why PointerOf upper-cases both types first.
bool InClass(const std::string& type, std::string_view letters) {
    return type.size() == 1 && letters.find(type[0]) != std::string_view::npos;
}

std::string DataErrorsQuestion(int32_t invalid) {
    return "Errors found in Application Data:\r\n\r\n" + std::to_string(invalid) +
           " Records were found to have invalid dates and were deleted. Do you wish to continue?\r\n\r\n"
           "You may select yes to continue saving this application without these deleted records or select "
           "no "
           "to cancel the save operations";
}

std::string OutOfSequenceQuestion(int32_t count) {
    return std::to_string(count) +
           " Record(s) were found to be out of sequence. Do you wish to sort the records?";
}

// Number to text gives the number's string, and a Null becomes an empty text. In the other
// direction "12" becomes 12.0, while an empty text, a Null or "abc" becomes Null and not 0, so a
// missing value does not turn into a measured one.
vb::Variant Converted(const vb::Variant& value, const std::string& sourceType,
                      const std::string& targetType) {
    if (InClass(sourceType, kNumericTypes) && InClass(targetType, kTextTypes))
        return value.IsNull() ? vb::Variant(std::string()) : vb::Variant(vb::CStr(value));
    if (InClass(targetType, kNumericTypes) && InClass(sourceType, kTextTypes)) {
        const std::string text = value.IsNull() ? std::string() : vb::CStr(value);
        if (text.empty() || !vb::IsNumeric(vb::Variant(text))) return vb::Variant::Null();
        return vb::Variant(vb::CDbl(vb::Variant(text)));
    }
    return value;
}

// How one variable gets from the old record to the new: the two field numbers, the types for a
// conversion, and the zero-based byte ranges for a plain copy. The byte range is used only when
// sameForm is true.
struct Pointer {
    int newIndex;
    int oldNumber;
    std::string sourceType;
    std::string targetType;
    // Stored alike in both layouts: the bytes are the value, as reading and writing it would leave them.
    bool sameForm;
    size_t sourceAt, targetAt, length;
};

Pointer PointerOf(jxaccess::JXaccess& source, jxaccess::JXaccess& target, int i, int v) {
    const jxaccess::FieldLayoutEntry& from = source.Layout().at(static_cast<size_t>(v));
    const jxaccess::FieldLayoutEntry& to = target.Layout().at(static_cast<size_t>(i));
    Pointer p{i,
              v,
              vb::UCase(source.Fields()->Item(v)->FieldType()),
              vb::UCase(target.Fields()->Item(i)->FieldType()),
              false,
              0,
              0,
              0};
    // Type, length and mask must all agree, since a difference in any of them can change how the
    // same value is written. A position below 1 marks a field without a place in the record, which
    // then goes through the value calls.
    p.sameForm = from.Type == to.Type && from.Length == to.Length && from.Mask == to.Mask && from.Pos >= 1 &&
                 to.Pos >= 1;
    // Layout positions count from 1, so Pos 1 is offset 0. The lower bound of 1 keeps a position
    // of 0 from wrapping round to a huge size_t.
    p.sourceAt = static_cast<size_t>(std::max(from.Pos, 1) - 1);
    p.targetAt = static_cast<size_t>(std::max(to.Pos, 1) - 1);
    // A number is stored twice: its text and, after it, its binary value; both are the value.
    p.length =
        static_cast<size_t>(std::max(to.Length, 0)) + (jxaccess::IsNumericType(to.Type) ? kBinaryLength : 0);
    return p;
}

// `blank` is the target's buffer as InitRecord leaves it; every record starts from it.
void CopyRecord(const jxaccess::JXaccess& source, jxaccess::JXaccess& target,
                const std::vector<Pointer>& pointers, const std::vector<uint8_t>& blank) {
    // The raw copies are made in a local buffer and handed over in one go, and only then are the
    // converted values set. The order matters: setRecBuffer replaces the whole record and would
    // wipe out values set before it. A field that would reach past the end of either buffer is
    // left at its initial value.
    const std::vector<uint8_t>& from = source.RecBuffer();
    std::vector<uint8_t> to = blank;
    for (const Pointer& p : pointers) {
        if (p.sameForm && p.sourceAt + p.length <= from.size() && p.targetAt + p.length <= to.size())
            std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(p.sourceAt), p.length,
                        to.begin() + static_cast<std::ptrdiff_t>(p.targetAt));
    }
    target.setRecBuffer(std::move(to));
    for (const Pointer& p : pointers) {
        if (p.sameForm) continue;
        target.setValue(vb::Variant(p.newIndex),
                        Converted(source.Value(vb::Variant(p.oldNumber)), p.sourceType, p.targetType));
    }
}

// The source's records read a block at a time, each handed to the engine as its record buffer.
class RecordReader {
public:
    RecordReader(const jxaccess::JXaccess& source, const std::string& dataFile)
        : length_(source.RecordLen()), count_(source.RecordCount()) {
        // The data file is opened only when there is something to read, so an application without
        // records needs no data file.
        if (length_ > 0 && count_ > 0)
            file_ = files::File::Open(dataFile, files::OpenMode::Read, "mJXT_Engine");
    }
    // False when the file ended early.
    bool Read(int32_t recNo, jxaccess::JXaccess& source) {
        // Record numbers count from 1: with a length of 100, record 3 starts at offset 200. The
        // product is formed in 64 bits, so large files do not overflow it.
        const int64_t offset = static_cast<int64_t>(recNo - 1) * length_;
        if (offset < blockStart_ || offset + length_ > blockStart_ + static_cast<int64_t>(block_.size())) {
            // The last block is cut to the records that remain: of 5000 records, the block
            // starting at record 4097 holds 904.
            const int64_t records = std::min<int64_t>(kBlockRecords, count_ - recNo + 1);
            block_ = file_.ReadAt(offset, static_cast<size_t>(records * length_));
            blockStart_ = offset;
            // A short block is still good for the whole records in it. The first incomplete one
            // falls outside the block, is read again from its own offset, and only then ends the
            // reading.
            if (block_.size() < static_cast<size_t>(length_)) return false;
        }
        const auto at = block_.begin() + (offset - blockStart_);
        source.setRecBuffer(std::vector<uint8_t>(at, at + length_));
        return true;
    }

private:
    static constexpr int64_t kBlockRecords = 4096;
    int64_t length_;
    int32_t count_;
    files::File file_;
    std::string block_;
    int64_t blockStart_ = 0;
};

// Writes the records in order into a second file set and then puts that set in the temporary one's
// place. The temporary set must be complete and closed on entry, and keeps its name for the
// commit.
void SortTarget(ui::Progress& progress, const std::string& tempBase, int32_t written) {
    const std::string sortBase = SortBaseOf(tempBase);
    // Leftovers of an interrupted sort would be appended to.
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles))
        savefiles::Delete(sortBase + extension);
    savefiles::Copy(tempBase + ".jxt", sortBase + ".jxt");
    progress.SetCaption(kSorting);
    progress.ShowRange(kSorting, 0, written);
    ui::DoEvents();
    {
        // The inner scope ends with both sets closed, before their files are deleted and moved
        // below.
        jxaccess::JXaccess target;
        target.OpenFile(vb::Variant(tempBase + ".jxt"));
        jxaccess::JXaccess sorted;
        sorted.setOpenMode(jxaccess::FileUpdate);
        sorted.OpenFile(vb::Variant(sortBase + ".jxt"));
        // The first two variables are the sort keys, the same two numbers from which ModifyJXD
        // builds the stamp.
        target.SortFields()->Clear();
        target.SortFields()->Add(1, jxaccess::Sort_ASC);
        target.SortFields()->Add(2, jxaccess::Sort_ASC);
        target.SortFile();
        for (int32_t n = 1; n <= target.Sorted()->Count(); ++n) {
            // RecordNoAt turns the place in the sorted order into the record's number in the
            // unsorted file.
            target.GetRecord(vb::Variant(target.Sorted()->RecordNoAt(n)));
            sorted.InitRecord();
            progress.SetValue(n);
            ui::DoEvents();
            // Both hold the same template: the record's bytes are its values as they are.
            sorted.setRecBuffer(target.RecBuffer());
            sorted.PutRecord(vb::Variant(0));
        }
        sorted.CloseFile();
        target.CloseFile();
    }
    // The unsorted set is removed with all its record files before the moves, so no old index or
    // attribute file stays beside the sorted data.
    for (const std::string& extension : jxaccess::MemberExtensions(jxaccess::MemberScope::RecordFiles))
        savefiles::Delete(tempBase + extension);
    savefiles::Move(sortBase + ".jxt", tempBase + ".jxt");
    savefiles::Move(sortBase + ".jxd", tempBase + ".jxd");
    savefiles::Move(sortBase + ".jxi", tempBase + ".jxi");
    if (savefiles::Exists(sortBase + ".jxa")) savefiles::Move(sortBase + ".jxa", tempBase + ".jxa");
}

}  // namespace

std::string SortBaseOf(const std::string& tempBase) {
    // "$line1" sorts in "$sort$line1".
    return GetFilePath(tempBase) + "$sort" + files::FileNameOf(tempBase);
}

bool CheckStamp(const std::string& stamp) {
    // The length test comes first because index 16 is read. In "2024-03-05 14:30:00" the dashes
    // stand at 4 and 7 and the colons at 13 and 16; a date of another width shifts them and fails.
    return stamp.size() >= 17 && stamp[4] == '-' && stamp[7] == '-' && stamp[13] == ':' && stamp[16] == ':';
}

bool ModifyJXD(const EditorState& state, ui::Progress& progress, const std::string& sourceTemplate,
               const std::string& tempBase) {
    // The variables count from 1 in arrVariables, as the fields do in both templates, so i serves
    // as index and as new field number.
    const int n = UBound(state.arrVariables);
    progress.ShowRange(kScanning, 0, n);
    jxaccess::JXaccess source;
    source.OpenFile(vb::Variant(sourceTemplate));
    jxaccess::JXaccess target;
    target.setOpenMode(jxaccess::FileUpdate);
    target.OpenFile(vb::Variant(tempBase + ".JXT"));
    ui::DoEvents();

    std::vector<Pointer> pointers;
    for (int i = 1; i <= n; ++i) {
        progress.SetValue(i);
        ui::DoEvents();
        // VariableNo is the variable's number in the old application: entry 3 with VariableNo 5
        // takes old field 5 into new field 3. A number outside the old fields gives no pointer,
        // and that variable keeps its initial value in every record.
        const int v = state.arrVariables[static_cast<size_t>(i)]->VariableNo();
        if (v > 0 && v <= source.Fields()->Count() && i <= target.Fields()->Count())
            pointers.push_back(PointerOf(source, target, i, v));
    }
    progress.SetValue(progress.Maximum());
    ui::DoEvents();
    progress.Unload();
    const int32_t recordCount = source.RecordCount();
    progress.ShowRange(kModifying, 0, recordCount);

    // The initial values do not change from record to record but for the stamp, which every record
    // brings along.
    target.InitRecord();
    const std::vector<uint8_t> blank = target.RecBuffer();
    // A blank sorts before every digit, so the first record is not counted as out of sequence.
    const std::string firstStamp(16, ' ');
    std::string previousStamp = firstStamp;
    bool outOfSequence = false;
    int32_t invalidCount = 0, outOfSequenceCount = 0, writtenCount = 0;
    RecordReader reader(source, source.Filename() + ".jxd");
    for (int32_t r = 1; r <= recordCount; ++r) {
        if (!reader.Read(r, source)) break;
        progress.SetValue(r);
        ui::DoEvents();
        // A record starting with '*' is passed over without being counted, so the question about
        // deleted records speaks only of malformed stamps.
        if (source.RecBuffer()[0] == '*') continue;
        const std::string stamp =
            vb::CStr(source.Value(vb::Variant(1))) + " " + vb::CStr(source.Value(vb::Variant(2)));
        if (!CheckStamp(stamp)) {
            ++invalidCount;
            continue;
        }
        // Comparing as text gives the order in time, because the stamp runs from year to second in
        // fixed widths. Each stamp is compared with the one just before it, not with the latest so
        // far: 10:00, 12:00, 11:00, 11:30 counts one record, not two.
        if (stamp < previousStamp) {
            outOfSequence = true;
            ++outOfSequenceCount;
        }
        previousStamp = stamp;
        CopyRecord(source, target, pointers, blank);
        // The recalculation needs the record's values, so it follows CopyRecord. Its look-back is
        // given the count of records written and not r, since dropped records leave gaps in r.
        jxaccess::AppendRecalculated(target, jxaccess::LookBackInRun(++writtenCount));
    }
    source.CloseFile();
    target.CloseFile();
    progress.SetValue(progress.Maximum());

    // Asked before the sort, so a user who gives up does not wait for it. By now the temporary
    // file is written; the false return tells the caller to abandon the save.
    if (invalidCount > 0 &&
        ui::MsgBox(DataErrorsQuestion(invalidCount), ui::vbYesNo, kDataErrorsTitle) != ui::vbYes) {
        progress.Unload();
        return false;
    }
    if (outOfSequence && ui::MsgBox(OutOfSequenceQuestion(outOfSequenceCount), ui::vbYesNo,
                                    kOutOfSequenceTitle) == ui::vbYes) {
        SortTarget(progress, tempBase, writtenCount);
    }
    progress.Unload();
    return true;
}

void Write_JXD(const std::string& sourceTemplate, const std::string& tempBase) {
    // Cutting three characters leaves the dot, "line1.jxt" giving "line1.", so the template name
    // must end in a three-letter extension. tempBase has none, hence the dot added below.
    const std::string sourceBase = sourceTemplate.substr(0, sourceTemplate.size() - 3);
    for (const char* extension : {"JXD", "JXI", "JXA"}) {
        const std::string from = sourceBase + extension;
        if (savefiles::Exists(from)) savefiles::Copy(from, tempBase + "." + extension);
    }
}

}  // namespace jxappl
