#pragma once
// The record a row of a view showed, where the data file holds it now: the view's copy of the row
// (its stamp and values) tells it once another program wrote the file since the view ran, and an
// insert before it moved it up. The entry control's actions and the audit-trail viewer find their
// records so.
#include <cstdint>

namespace jxaccess {
class JXaccess;
}
namespace jxrep {
class JxRepository;
}
namespace jxselect {

class JXselect;

// Whether the data file of `engine` changed since `select`'s view ran: the view's stamp of the file
// (size and time to the nanosecond) when it has one, its time to the second otherwise, against the
// file now. Then the rows' record numbers may no longer name the records the rows show.
bool DataFileChangedSinceView(const jxselect::JXselect& select, const jxaccess::JXaccess& engine);

// The record row `row` of the view `rep` showed: the row's number while the data file is as the
// view read it (`fileChanged` false); else the record with the row's stamp, or of several with that
// stamp the one with the row's values too. 0 for a row the view does not hold, and for one whose
// record the file holds nowhere or cannot be told from another. Reads records through `engine`.
int32_t RecordOfRow(jxrep::JxRepository& rep, jxaccess::JXaccess& engine, bool fileChanged, int32_t row);

}  // namespace jxselect
