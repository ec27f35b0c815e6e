#pragma once
// Which template property each setting code edits, listed once for showing and for storing.
// X(code, property)

// Signed 16-bit variable numbers, 0 for none.
#define JX_VARIABLE_SETTINGS(X) \
    X(2, LockVar)               \
    X(4, Xaxis)                 \
    X(5, Annotate1)             \
    X(6, Annotate2)             \
    X(11, SecVariable)          \
    X(12, AttrUnits)            \
    X(15, AttrWeight)           \
    X(17, AttrDowntime)         \
    X(18, AttrNormal)           \
    X(26, AutoNumber)

// Texts stored as typed.
#define JX_TEXT_SETTINGS(X) \
    X(1, Title)             \
    X(7, PreProcess)        \
    X(8, LogFile)           \
    X(9, PostProcess)       \
    X(10, SecLevel)         \
    X(13, AttrUnitsDesc)    \
    X(14, AttrFreqDesc)     \
    X(16, AttrWeightDesc)   \
    X(19, AttrNormalDesc)   \
    X(21, AttrIntervalTime) \
    X(22, AttrIntervalDesc)
