# What a ctest log says beyond passed and failed: the tests GoogleTest skipped, each with its
# reason, the tries a test repeated itself ("note: try" lines, named with their test), and the
# figures the robustness tests print (each heading line and the indented lines under it). Lines
# of `ctest -V` carry the test's number in front.
{ sub(/^[0-9]+: /, "") }
/^[0-9]+\/[0-9]+ Testing: / { test = $3 }
/^note: try / { print "retried within " test ": " substr($0, 7); next }
/: Skipped$/ { reason = ""; skipping = 1; next }
skipping && /^\[  SKIPPED \] / { print "skipped " $4 ": " reason; skipping = 0; next }
skipping { reason = reason (reason == "" ? "" : " ") $0; next }
/^(GDI and memory soak|settings fuzz|foreign messages|churn|held open for reading|read-only:)/ { show = 1; print; next }
show && /^  / { print; next }
{ show = 0 }
