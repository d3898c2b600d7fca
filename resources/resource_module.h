#pragma once
// The C interface of the resource module, the one entry the program looks up after loading it.
#ifdef __cplusplus
extern "C" {
#endif

// The text of a string resource, or null when the module has no string with that id.
__attribute__((visibility("default"))) const char* GalvResString(unsigned id);

// How many string ids were given by more than one table (0 in a sound module).
__attribute__((visibility("default"))) unsigned GalvResDuplicateCount();

// How many different string ids the module has a text for; the first `capacity` of them, in
// ascending order, into ids (when given).
__attribute__((visibility("default"))) unsigned GalvResStringIds(unsigned* ids, unsigned capacity);

#ifdef __cplusplus
}
#endif
