// Which record a rewrite writes: the one this object read. A number read before may name another
// record by the time of the write (another program inserted one before it, or a reorganise left
// out deleted ones), and bytes alone do not tell a record from its twin, so the write looks under
// the lock at what it knows of the record read: the hold it was read under, the data file as it was
// then, and whether it stood alone in the file.
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

#include "engine/EngineError.h"
#include "engine/EngineTrace.h"
#include "engine/JXaccess.h"

namespace jxaccess {
namespace {

constexpr size_t kSearchBlockBytes = 1 << 20;

}  // namespace

void JXaccess::NoteRecordRead(int32_t recNo) {
    read_.bytes.assign(recBuffer_.begin(), recBuffer_.end());
    read_.recNo = recNo;
    read_.hold = writeLock_.Hold();
    read_.moves = writeLock_.MovesNoted();
    read_.file = {};
    read_.alone = false;
}

void JXaccess::SetCurrentRecord(const RecordRead& read) {
    SetCurrentRecord(RecordBytes(read.bytes), read.recNo);
    read_ = read;
}

std::vector<int32_t> JXaccess::PlacesWhere(const std::function<bool(const uint8_t* record)>& matches,
                                           size_t most) {
    const size_t length = static_cast<size_t>(std::max(recordLen_, 0));
    std::vector<int32_t> found;
    if (length == 0) return found;
    const int32_t count = StoredRecordCount();
    const int32_t perBlock = static_cast<int32_t>(std::max<size_t>(1, kSearchBlockBytes / length));
    std::vector<uint8_t> bytes;
    for (int32_t first = 1; first <= count && found.size() < most; first += perBlock) {
        const int32_t n = std::min(perBlock, count - first + 1);
        bytes.resize(static_cast<size_t>(n) * length);
        const size_t read =
            dataAppends_.ReadAt(static_cast<int64_t>(first - 1) * recordLen_, bytes.data(), bytes.size());
        for (int32_t i = 0; i < n && static_cast<size_t>(i + 1) * length <= read && found.size() < most; ++i)
            if (matches(bytes.data() + static_cast<size_t>(i) * length)) found.push_back(first + i);
    }
    return found;
}

std::vector<int32_t> JXaccess::PlacesOf(const std::vector<uint8_t>& record) {
    if (record.size() != static_cast<size_t>(std::max(recordLen_, 0))) return {};
    return PlacesWhere([&](const uint8_t* r) { return std::memcmp(r, record.data(), record.size()) == 0; },
                       2);
}

std::vector<int32_t> JXaccess::RecordsStamped(std::string_view stamp) {
    return PlacesWhere([&](const uint8_t* r) { return StampText(r) == stamp; },
                       std::numeric_limits<size_t>::max());
}

bool JXaccess::FindRecordReadAlone() {
    const size_t length = static_cast<size_t>(std::max(recordLen_, 0));
    if (read_.recNo < 1 || length == 0 || read_.bytes.size() != length) return false;
    // Looked at in the file as it was read: unwritten since, and during the look.
    read_.alone = false;
    if (!read_.file || read_.file != writeLock_.State()) return false;
    const std::vector<int32_t> places = PlacesOf(read_.bytes);
    read_.alone = places.size() == 1 && places[0] == read_.recNo && read_.file == writeLock_.State();
    return read_.alone;
}

void JXaccess::LookWhetherRecordReadStandsAloneBeforeWaiting() {
    // Another program holds the lock and may move the record read meanwhile: while the file is still
    // as it was read, a look now tells whether the record can be followed afterwards.
    if (read_.hold == 0 && read_.file && !read_.alone) FindRecordReadAlone();
}

int32_t JXaccess::PlaceOfRecordRead(int32_t recNo) {
    const size_t length = static_cast<size_t>(std::max(recordLen_, 0));
    if (recNo != read_.recNo || length == 0 || read_.bytes.size() != length) return recNo;
    auto standsAt = [&](int32_t place) {
        std::vector<uint8_t> bytes(length);
        const int64_t offset = static_cast<int64_t>(place - 1) * recordLen_;
        return dataAppends_.ReadAt(offset, bytes.data(), length) == length && bytes == read_.bytes;
    };
    // Read under this hold of the lock: no other program wrote since, and the records moved only as
    // this program's objects noted (a script of the holder's operation inserting through an object
    // of its own), so the record stands where its number leads over those moves.
    if (read_.hold != 0 && read_.hold == writeLock_.Hold()) {
        const int32_t place = writeLock_.FollowRecord(recNo, read_.moves);
        if (place == 0)
            throw StaleRecordError(recNo, "as it was read was taken out meanwhile by this program");
        if (!standsAt(place))
            throw StaleRecordError(recNo, "as it was read was changed meanwhile by this program");
        if (place != recNo)
            Trace("PutRecord",
                  "Record " + std::to_string(recNo) + " as read is now record " + std::to_string(place));
        read_.recNo = place;
        read_.moves = writeLock_.MovesNoted();
        return place;
    }
    // From a file nobody wrote since: it stands at its number, unless what is there now differs.
    if (read_.file && read_.file == writeLock_.State()) {
        if (standsAt(recNo)) return recNo;
        throw StaleRecordError(recNo, "as it was read was changed by another program");
    }

    // The file was written since: the record read is where its bytes stand, when they stand at one
    // place only; a twin left where the record stood is not the record.
    const std::vector<int32_t> places = PlacesOf(read_.bytes);
    if (places.empty())
        throw StaleRecordError(recNo, "as it was read was changed or removed by another program");
    if (places.size() > 1)
        throw StaleRecordError(recNo,
                               "as it was read stands more than once in the data file and cannot be "
                               "told from the other");
    // Records move only when others are put in or taken out: in a file of the same size, the same
    // file still, none moved, and bytes found elsewhere are another record's that took them. A
    // record not seen alone is taken only at its number and only in the file it was read from: a
    // file another program put in its place may hold a twin there.
    const files::FileIdentity now = writeLock_.State();
    const bool exchanged = read_.file && (now.device != read_.file.device || now.number != read_.file.number);
    const bool recordsMayHaveMoved = exchanged || (read_.file && now.size != read_.file.size);
    const bool followed = places[0] != recNo;
    if ((followed || exchanged) && !read_.alone)
        throw StaleRecordError(recNo, "as it was read may no longer be at its place");
    if (followed && !recordsMayHaveMoved)
        throw StaleRecordError(recNo, "as it was read was changed by another program");
    if (places[0] != recNo)
        Trace("PutRecord",
              "Record " + std::to_string(recNo) + " as read is now record " + std::to_string(places[0]));
    read_.recNo = places[0];
    return places[0];
}

}  // namespace jxaccess
