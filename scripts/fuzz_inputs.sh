# The longest input each fuzzer is given, sourced by scripts/fuzz.sh and
# scripts/fuzz_long.sh so that the short and the long runs agree.
#
# The program fuzzer's inputs are key sequences: every key is a pass of the
# main loop with its checks, and a longer input reaches nothing that two
# shorter ones do not (30-second runs from the corpus reached the same 2000
# edges held to 24, 32, 48 or 64 bytes).  They are held to 32 bytes: the
# place, the moment and some 23 events, enough for a day typed in full.
# shellcheck disable=SC2034  # read by the scripts that source this file
declare -A max_len=([program]=-max_len=32)
