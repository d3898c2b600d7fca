#pragma once
// The C interface of the resource module, the one entry the program looks up after loading it.
#ifdef __cplusplus
extern "C" {
#endif

// The text of a string resource, or null when the module has no string with that id.
__attribute__((visibility("default"))) const char* GalvResString(unsigned id);

#ifdef __cplusplus
}
#endif
