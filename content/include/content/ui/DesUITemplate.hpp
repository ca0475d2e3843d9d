#pragma once
// The item panel's object template: a dimmed full-screen layer with the panel in its middle. Scenes that
// show items instantiate it under their canvas, above their cells.

namespace content {

inline constexpr const char* kDesUITemplate = "DesUI";

// Registers the template (content::Install does; fixtures without the whole content may call it).
void RegisterDesUITemplate();

}  // namespace content
