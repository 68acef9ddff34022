<html><head><title>IBM filings</title><script>var page = 'Sort By <table></table><table><tr><td>1<td>2<td>3</table>';</script></head><body>
<h2>IBM filings</h2>
<table><tr><td>Sort By <b>Date</b></table>
<table border=0 cellpadding=3>
<tr><td>Date<td>Filing<td>Description
<tr><td>2024-12-20<td><A HREF="/doc/ibm-1.txt" ALT="Full Filing">8-K</A><td>Current report
<tr><td>2024-11-26<td><A HREF="/doc/ibm-2.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-11-16<td><A HREF="/doc/ibm-3.txt" ALT="Full Filing">4</A><td>Change in ownership
<tr><td>2024-11-16<td><A HREF="/doc/ibm-4.txt" ALT="Full Filing">10-Q/A</A><td>Amended quarterly report
<tr><td>2024-08-02<td><A HREF="/doc/ibm-5.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
<tr><td>2024-07-17<td><A HREF="/doc/ibm-6.txt" ALT="Full Filing">10-K</A><td>Annual report
<tr><td>2024-07-12<td><A HREF="/doc/ibm-7.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
<tr><td>2024-07-03<td><A HREF="/doc/ibm-8.txt" ALT="Full Filing">10-K</A><td>Annual report
<tr><td>2024-05-14<td><A HREF="/doc/ibm-9.txt" ALT="Full Filing">10-Q</A><td>Quarterly report
<tr><td>2024-04-04<td><A HREF="/doc/ibm-10.txt" ALT="Full Filing">S-8</A><td>Securities for employee plans
<tr><td>2024-03-19<td><A HREF="/doc/ibm-11.txt" ALT="Full Filing">10-Q</A><td>Quarterly report
<tr><td>2024-03-16<td><A HREF="/doc/ibm-12.txt" ALT="Full Filing">S-8</A><td>Securities for employee plans
<tr><td>2024-01-27<td><A HREF="/doc/ibm-13.txt" ALT="Full Filing">DEF 14A</A><td>Proxy statement
<tr><td>2024-01-24<td><A HREF="/doc/ibm-14.txt" ALT="Full Filing">8-K</A><td>Current report
<tr><td>2024-01-19<td><A HREF="/doc/ibm-15.txt" ALT="Full Filing">S-8</A><td>Securities for employee plans
<tr><td>2024-01-15<td><A HREF="/doc/ibm-16.txt" ALT="Full Filing">10-Q</A><td>Quarterly report
</table>
</body></html>
