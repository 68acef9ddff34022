<!DOCTYPE html>
<html xmlns="http://www.w3.org/1999/xhtml">
<head>
<meta name="generator" content=
"HTML Tidy for HTML5 for Linux version 5.6.0" />
<title>ZETA filings</title>
</head>
<body>
<h2>ZETA filings</h2>
<table>
<tr>
<td>Sort By <b>Date</b></td>
</tr>
</table>
<table border="0" cellpadding="3">
<tr>
<td>Date</td>
<td>Filing</td>
<td>Description</td>
</tr>
<tr>
<td>2024-12-21</td>
<td><a href="/doc/zeta-1.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-11-06</td>
<td><a href="/doc/zeta-2.txt" alt="Full Filing">S-8</a></td>
<td>Securities for employee plans</td>
</tr>
<tr>
<td>2024-10-25</td>
<td><a href="/doc/zeta-3.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-08-18</td>
<td><a href="/doc/zeta-4.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-08-15</td>
<td><a href="/doc/zeta-5.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
<tr>
<td>2024-08-01</td>
<td><a href="/doc/zeta-6.txt" alt="Full Filing">8-K</a></td>
<td>Current report</td>
</tr>
<tr>
<td>2024-07-02</td>
<td><a href="/doc/zeta-7.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-07-01</td>
<td><a href="/doc/zeta-8.txt" alt="Full Filing">10-K</a></td>
<td>Annual report</td>
</tr>
<tr>
<td>2024-06-25</td>
<td><a href="/doc/zeta-9.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
<tr>
<td>2024-06-02</td>
<td><a href="/doc/zeta-10.txt" alt="Full Filing">10-Q</a></td>
<td>Quarterly report</td>
</tr>
<tr>
<td>2024-05-14</td>
<td><a href="/doc/zeta-11.txt" alt="Full Filing">4</a></td>
<td>Change in ownership</td>
</tr>
<tr>
<td>2024-04-07</td>
<td><a href="/doc/zeta-12.txt" alt="Full Filing">S-8</a></td>
<td>Securities for employee plans</td>
</tr>
<tr>
<td>2024-03-24</td>
<td><a href="/doc/zeta-13.txt" alt="Full Filing">10-Q</a></td>
<td>Quarterly report</td>
</tr>
<tr>
<td>2024-01-17</td>
<td><a href="/doc/zeta-14.txt" alt="Full Filing">DEF 14A</a></td>
<td>Proxy statement</td>
</tr>
</table>
</body>
</html>
