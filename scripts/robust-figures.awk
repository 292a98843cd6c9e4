# The figures the robustness tests print, out of a ctest log: each heading line and the
# indented lines under it. Lines of `ctest -V` carry the test's number in front.
{ sub(/^[0-9]+: /, "") }
/^(GDI and memory soak|settings fuzz|foreign messages|churn|held open for reading|read-only:)/ { show = 1; print; next }
show && /^  / { print; next }
{ show = 0 }
