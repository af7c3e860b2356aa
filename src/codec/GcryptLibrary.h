// libgcrypt set up once for the whole process.
#pragma once

// Whether libgcrypt is set up; the first call sets it up unless someone in the process already did.
bool GcryptReady();
