#pragma once
// The one selection engine of the sync tool, shared by the definition builder and the send window's
// template tree. Each use sets its Filename and initialises it again.
#include "select/JXselect.h"

namespace jxsync {

// Created at first use and kept for the run.
jxselect::JXselect& SharedSelect();

}  // namespace jxsync
