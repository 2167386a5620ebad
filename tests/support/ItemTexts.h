// Item texts of the parameters tests make, shared so that test files compiled together agree.
#pragma once

inline const char* const offOn[] = { "OFF", "ON" };
inline const char* const fourItems[] = { "A", "B", "C", "D" };
