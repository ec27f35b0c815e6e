#pragma once
// The records a program moved within one hold of an application's write lock: each insert opened a
// place and moved the records from it up by one, each removal took a record out and moved the ones
// after it down. Every object of the program that writes under the hold notes its moves here, so
// that any of them follows a record it read to where the others' moves put it.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jxaccess {

// A change of which records stand where, about to be made: a record appended at the end (at
// `place`, the count plus one), one inserted at `place` (the records from it move up), or record
// `place` taken out (the ones after it move down).
struct RecordChange {
    enum class Kind { Append, Insert, Remove };
    Kind kind = Kind::Append;
    int32_t place = 0;
    bool operator==(const RecordChange&) const = default;
};

struct RecordMove {
    int32_t place = 0;
    bool inserted = true;  // a place opened at `place`; otherwise the record at `place` taken out
};

// Records a writer appended one after the other, `count` from `first`, numbered as they were after
// the first `mark` moves of the hold.
struct RunRecords {
    int32_t first = 0;
    int32_t count = 0;
    size_t mark = 0;
};

class RecordMoves {
public:
    void Note(int32_t place, bool inserted) { moves_.push_back({place, inserted}); }
    // How many moves were noted: a mark to follow a record from.
    size_t Count() const { return moves_.size(); }
    // Where record `recNo`, as numbered after the first `since` moves, stands now; 0 once it was
    // taken out.
    int32_t Follow(int32_t recNo, size_t since) const {
        for (size_t i = since; i < moves_.size() && recNo > 0; ++i) {
            const RecordMove& m = moves_[i];
            if (m.inserted && recNo >= m.place)
                ++recNo;
            else if (!m.inserted && recNo == m.place)
                recNo = 0;
            else if (!m.inserted && recNo > m.place)
                --recNo;
        }
        return recNo;
    }

private:
    std::vector<RecordMove> moves_;
};

}  // namespace jxaccess
