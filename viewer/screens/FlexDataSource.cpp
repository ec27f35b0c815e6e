/*
 * Answers the grid's questions from whichever repository the ViewerState holds at that call, or
 * with zero counts and empty text when it holds none. Only a reference to the state is kept, so
 * the state must outlive this object.
 */
#include "viewer/screens/FlexDataSource.h"

#include "repository/JxRepository.h"
#include "viewer/shell/ViewerState.h"

namespace viewer {

int32_t FlexDataSource::GetFieldCount() const {
    const auto& repository = viewer_.repository;
    return repository ? repository->Fields()->Count() : 0;
}

int32_t FlexDataSource::GetRecordCount() const {
    const auto& repository = viewer_.repository;
    return repository ? repository->RecordCount() : 0;
}

std::string FlexDataSource::GetFieldName(int32_t) const {
    return {};
}

std::string FlexDataSource::GetData(int32_t Field, int32_t Record) const {
    const auto& repository = viewer_.repository;
    if (!repository) return {};
    if (Record < 0 || Record >= repository->RecordCount()) return {};
    if (Field < 0 || Field >= repository->Fields()->Count()) return {};
    // The repository counts from 1 and takes the record first: field 2 of record 0 in the grid is
    // record 1, field 3 here.
    return repository->GetFormattedData(Record + 1, Field + 1);
}

void FlexDataSource::SetData(int32_t, int32_t, const std::string&) {}

}  // namespace viewer
