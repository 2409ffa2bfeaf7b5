#pragma once

// The exit status of `sft` and each of its subcommands, as cmp and diff use it.
namespace Sft {

inline constexpr int ERFOLG = 0;        // done; equal; clean
inline constexpr int FEHLER = 1;        // failed; different; findings
inline constexpr int AUFRUF_FEHLER = 2; // usage error; input that cannot be read

} // namespace Sft
