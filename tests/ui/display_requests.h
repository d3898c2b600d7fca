#pragma once
// How many requests the program has sent to the X display on the toolkit's connection: the
// tests of an idle program count those an idle pass sends.

namespace galv::test {

unsigned long DisplayRequestsSent();

}  // namespace galv::test
