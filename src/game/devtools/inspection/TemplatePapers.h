#pragma once

namespace Quillmere {

class Template;

/// Makes the papers of a template's prototype those of every later copy. The prototype must have papers. A copy that
/// drives keeps brand, model, colour and type, and draws the rest anew when it starts.
void PassPapersOnToCopies(const Template& vehicle);

} // namespace Quillmere
