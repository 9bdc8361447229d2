#pragma once

// The shell association of the two imported configuration formats, .DIY and .DI4, with the
// program's document type "Velquin.Document" (registered for .VQC at every start), through the
// registry wrapper and so through the desktop's file-type registration.
//
// Associating names the type as each extension's default value. Dissociating deletes an
// extension's default value only while it names our type: another program's association is
// left as it is. The extension keys themselves always stay.
void AssociateImportedFormats(bool associate);
